#version 120
// The full-screen quad on the far plane: drawing it also resets the depth
// buffer for whatever the compositor draws after it.
attribute vec4 vertex;
attribute vec2 uv0;
uniform mat4 worldViewProj;
varying vec2 texCoord;

void main()
{
    gl_Position = worldViewProj * vertex;
    gl_Position.z = gl_Position.w;
    texCoord = uv0;
}
