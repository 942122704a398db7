// Library load and unload hooks of libMorvane.so.

// Runs when the library is unloaded (dlclose or process exit). Hidden: not
// part of the exported interface.
extern "C" __attribute__((destructor)) void morvane_library_unload()
{
}
