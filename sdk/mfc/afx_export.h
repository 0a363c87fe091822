// Export macro of the framework layer (mfclayer.dll).
#pragma once

#ifdef MFCLAYER_BUILD
#define MFCLAYER_API __declspec(dllexport)
#else
#define MFCLAYER_API __declspec(dllimport)
#endif

#ifndef PASCAL
#define PASCAL __stdcall
#endif

#define afx_msg
