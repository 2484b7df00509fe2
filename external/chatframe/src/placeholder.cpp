// Filled in with the stand-in.
namespace zembra_chatframe_placeholder { int unused = 0; }
