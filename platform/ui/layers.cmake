# The folders of the window system, lowest layer first. A file may include the headers of its
# own folder and of the folders before it, never of one after it (README.md says why each
# folder stands where it does; check_layers.cmake holds the files to it).
set(PLATFORM_UI_LAYERS
    wrapping
    screen
    core
    controls
    menus
    dialogs
    system
    afx
    headless)
