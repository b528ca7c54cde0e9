# The sound library: named sounds with variants, playback, muting, pausing, fades and the sound list.
add_library(kovl STATIC
    src/KOVL/events/SoundManagerListeners.cpp
    src/KOVL/media/FileSoundLoader.cpp
    src/KOVL/media/LoadingChannel.cpp
    src/KOVL/media/SoundCategory.cpp
    src/KOVL/media/SoundGroup.cpp
    src/KOVL/media/SoundList.cpp
    src/KOVL/media/SoundManager.cpp
    src/KOVL/media/SoundManagerCore.cpp
    src/KOVL/media/SoundObject.cpp
    src/KOVL/media/VolumeTween.cpp
    src/KOVL/timer/XTimer.cpp
    src/KOVL/utils/Tracer.cpp
)
target_link_libraries(kovl PUBLIC platform_audio platform_time ralvoria_options PRIVATE pugixml::pugixml)
