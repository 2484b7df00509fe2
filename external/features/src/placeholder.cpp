// Filled in with the stand-in.
namespace zembra_features_placeholder { int unused = 0; }
