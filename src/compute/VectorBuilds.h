#pragma once
// ZORQ_VETTORIALE before a loop function compiles it for AVX-512 (eight
// double lanes a vector), AVX2 (four) and the baseline x86-64 (two), the
// processor choosing at run time (GCC and Clang on x86-64); elsewhere the
// one portable build. The files holding such loops are compiled without
// contraction into fused multiply-adds and without fast math (see
// CMakeLists.txt), so every build does the same operations per lane and all
// give the same bits.
//
// Both compilers take the attribute only in one form, which every use keeps:
// a plain function (never a template: a template body is an inline helper
// that each such function calls), in the unnamed namespace of the file that
// defines it and called only from that file (the run-time choice is made
// where the builds are; another file calls a plain function that calls it).
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && defined(__has_attribute)
#if __has_attribute(target_clones) && !defined(__APPLE__)
#define ZORQ_VETTORIALE __attribute__((target_clones("avx512f", "avx2", "default")))
#endif
#endif
#ifndef ZORQ_VETTORIALE
#define ZORQ_VETTORIALE
#endif
