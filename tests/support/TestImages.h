#pragma once
// Where a test puts the pictures it renders for a person to look at: a
// temporary folder of the test process, removed with its contents when the
// tests end. With ZORQ_SCREENSHOTS naming a folder the pictures go there
// instead and stay for a look. Nothing is ever written into the source tree.
#include <filesystem>

std::filesystem::path CartellaImmagini();
