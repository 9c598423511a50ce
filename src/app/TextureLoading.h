#ifndef DELVORA_TEXTURE_LOADING_H
#define DELVORA_TEXTURE_LOADING_H

/// How the game's pictures reach the renderer.
class TextureLoading
{
public:
    /// Texture units that never sample a mipmap (their mip filter is none,
    /// like the sky boxes') load their pictures without any: a software
    /// renderer would spend start-up time building levels nobody sees. Call
    /// after the material scripts are parsed and before the textures load.
    /// Returns the number of texture units changed.
    static int skipUnusedMipmaps();
};

#endif
