# list(APPEND ...) the files of this part
