#pragma once
// ZORQ_VETTORIALE before a loop function compiles it for AVX-512 (eight
// double lanes a vector), AVX2 (four) and the baseline x86-64 (two), the
// processor choosing at run time (GCC and Clang on x86-64); elsewhere the
// one portable build. The files holding such loops are compiled without
// contraction into fused multiply-adds and without fast math (see
// CMakeLists.txt), so every build does the same operations per lane and all
// give the same bits.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && defined(__has_attribute)
#if __has_attribute(target_clones) && !defined(__APPLE__)
#define ZORQ_VETTORIALE __attribute__((target_clones("avx512f", "avx2", "default")))
#endif
#endif
#ifndef ZORQ_VETTORIALE
#define ZORQ_VETTORIALE
#endif
