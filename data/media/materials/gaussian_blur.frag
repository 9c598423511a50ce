#version 120
// One direction of a separable 13-tap gaussian. Bilinear filtering merges
// each pair of neighbouring taps into one fetch, so seven fetches do it.
uniform sampler2D sceneTex;
uniform vec4 texel;     // 1 / width, 1 / height, width, height of sceneTex
uniform vec2 direction; // (1, 0) across, (0, 1) down
varying vec2 texCoord;

void main()
{
    vec2 stepUv = direction * texel.xy;
    vec4 sum = texture2D(sceneTex, texCoord) * 0.19648;
    sum += (texture2D(sceneTex, texCoord + stepUv * 1.41176) + texture2D(sceneTex, texCoord - stepUv * 1.41176)) * 0.29691;
    sum += (texture2D(sceneTex, texCoord + stepUv * 3.29412) + texture2D(sceneTex, texCoord - stepUv * 3.29412)) * 0.09447;
    sum += (texture2D(sceneTex, texCoord + stepUv * 5.17647) + texture2D(sceneTex, texCoord - stepUv * 5.17647)) * 0.01038;
    gl_FragColor = sum;
}
