// The tests' precompiled header is made with this file (see cmake/OtthonPch.cmake).
