// A Windows program that the desktop tests run under Wine to read a dialog of another program as
// Windows holds it: the shown top-level window with exactly the given title, then every control
// inside it, one a line, in UTF-8:
//   window  <TAB> client area's left,top on the screen
//   control <TAB> id <TAB> class <TAB> state <TAB> left,top,right,bottom on the screen <TAB> text
// The state is a letter for each of: v shown, e enabled, b a check box, c ticked, f the keyboard's
// focus. A line break in a text is written as the unit separator, 0x1F, a tab as a space.
// Exits with 1 when no such window is shown, with 2 when called without a title.
//   wine_dialog_reader.exe TITLE
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>

// A window that does not answer within this time (in milliseconds) has no text to read.
#define ANSWER_TIME 2000

struct Search {
    const wchar_t* title;
    HWND found;
};

static void writeUtf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, NULL, 0, NULL, NULL);
    if (size <= 1) {
        return;
    }
    char* bytes = malloc((size_t)size);
    if (bytes == NULL) {
        return;
    }
    WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, size, NULL, NULL);
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), bytes, (DWORD)(size - 1), &written, NULL);
    free(bytes);
}

// Another process's control answers WM_GETTEXT across the process boundary; a hung one is given
// up on.
static wchar_t* textOf(HWND window) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, ANSWER_TIME,
                             &length)) {
        length = 0;
    }
    wchar_t* text = calloc(length + 1, sizeof(wchar_t));
    if (text == NULL) {
        return NULL;
    }
    DWORD_PTR copied = 0;
    if (length > 0 && SendMessageTimeoutW(window, WM_GETTEXT, length + 1, (LPARAM)text,
                                          SMTO_ABORTIFHUNG, ANSWER_TIME, &copied)) {
        text[copied < length ? copied : length] = L'\0';
    }
    for (wchar_t* at = text; *at != L'\0'; ++at) {
        if (*at == L'\n') {
            *at = 0x1F;
        } else if (*at == L'\t' || *at == L'\r') {
            *at = L' ';
        }
    }
    return text;
}

static BOOL isCheckBox(HWND window) {
    wchar_t name[16];
    if (GetClassNameW(window, name, 16) == 0 || _wcsicmp(name, L"Button") != 0) {
        return FALSE;
    }
    const LONG type = GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK;
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE ||
           type == BS_AUTO3STATE;
}

static BOOL CALLBACK printControl(HWND control, LPARAM focus) {
    wchar_t className[64] = L"";
    GetClassNameW(control, className, 64);
    const BOOL checkBox = isCheckBox(control);
    DWORD_PTR checked = BST_UNCHECKED;
    if (checkBox) {
        SendMessageTimeoutW(control, BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, ANSWER_TIME, &checked);
    }
    wchar_t state[8];
    swprintf(state, 8, L"%ls%ls%ls%ls%ls", IsWindowVisible(control) ? L"v" : L"",
             IsWindowEnabled(control) ? L"e" : L"", checkBox ? L"b" : L"",
             checked == BST_CHECKED ? L"c" : L"", control == (HWND)focus ? L"f" : L"");
    RECT area;
    GetWindowRect(control, &area);
    wchar_t line[256];
    swprintf(line, 256, L"control\t%d\t%ls\t%ls\t%ld,%ld,%ld,%ld\t", GetDlgCtrlID(control),
             className, state, area.left, area.top, area.right, area.bottom);
    writeUtf8(line);
    wchar_t* text = textOf(control);
    if (text != NULL) {
        writeUtf8(text);
        free(text);
    }
    writeUtf8(L"\n");
    return TRUE;
}

static BOOL CALLBACK findShownWindow(HWND window, LPARAM searchAddress) {
    struct Search* search = (struct Search*)searchAddress;
    if (!IsWindowVisible(window)) {
        return TRUE;
    }
    wchar_t* title = textOf(window);
    const BOOL match = title != NULL && wcscmp(title, search->title) == 0;
    free(title);
    if (match) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        writeUtf8(L"usage: wine_dialog_reader.exe TITLE\n");
        return 2;
    }
    struct Search search = {argv[1], NULL};
    EnumWindows(findShownWindow, (LPARAM)&search);
    if (search.found == NULL) {
        return 1;
    }
    GUITHREADINFO thread = {.cbSize = sizeof thread};
    GetGUIThreadInfo(GetWindowThreadProcessId(search.found, NULL), &thread);
    POINT origin = {0, 0};
    ClientToScreen(search.found, &origin);
    wchar_t line[64];
    swprintf(line, 64, L"window\t%ld,%ld\n", origin.x, origin.y);
    writeUtf8(line);
    EnumChildWindows(search.found, printControl, (LPARAM)thread.hwndFocus);
    return 0;
}
