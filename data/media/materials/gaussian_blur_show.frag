#version 120
uniform sampler2D sceneTex;
varying vec2 texCoord;

void main()
{
    gl_FragColor = texture2D(sceneTex, texCoord);
}
