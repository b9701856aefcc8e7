#pragma once

#include <windows.h>

#include <string>
#include <system_error>
#include <vector>

namespace ovelin::win32 {

// The full path of a process's executable (QueryFullProcessImageNameW); empty when the
// process cannot be opened (gone, or of another user or integrity level).
std::wstring processImagePath(DWORD processId);

// `path` made absolute and normalised (GetFullPathNameW), for comparing with image paths.
std::wstring fullPath(const std::wstring& path);

// Whether two paths name the same file the way Windows compares names: ordinal,
// ignoring case (CompareStringOrdinal), after fullPath.
bool samePath(const std::wstring& a, const std::wstring& b);

// Every process except this one whose executable is `executablePath`, from a Toolhelp
// snapshot of all processes.
std::vector<DWORD> findProcessesByImage(const std::wstring& executablePath, std::error_code& error);

// Ends a process at once (TerminateProcess) and waits briefly until it is gone.
std::error_code terminateProcessId(DWORD processId, UINT exitCode);

} // namespace ovelin::win32
