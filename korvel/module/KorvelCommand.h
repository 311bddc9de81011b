// The handler of the command KORVEL.
#pragma once

void OnKorvelCommand();
