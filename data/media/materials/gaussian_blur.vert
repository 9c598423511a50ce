#version 120
// Full-screen quad of the blur passes.
attribute vec4 vertex;
attribute vec2 uv0;
uniform mat4 worldViewProj;
varying vec2 texCoord;

void main()
{
    gl_Position = worldViewProj * vertex;
    texCoord = uv0;
}
