// The library that carries the pictures and wave sounds built into the program, embedded as Qt
// resources under ":/pictures/" and ":/sounds/" by the build; it has no code of its own.
