// Filled in with the stand-in.
namespace zembra_settings_placeholder { int unused = 0; }
