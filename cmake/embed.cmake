# Writes OUT: a C++ file that embeds each of FILES with the assembler's
# .incbin, looked up by file name through pm::embedded_file(name). Each file's
# SHA-256 stands in the generated text so that a changed file changes the
# source (and so the compiler cache key).
string(REPLACE "|" ";" FILES "${FILES}")
set(asm "")
set(table "")
set(i 0)
foreach(f ${FILES})
  get_filename_component(name ${f} NAME)
  file(SHA256 ${f} sum)
  string(APPEND asm "    \".balign 16\\n\"\n    \"pm_embed_${i}_begin:\\n\"\n    \".incbin \\\"${f}\\\"\\n\"\n    \"pm_embed_${i}_end:\\n\"\n    \".byte 0\\n\"  // ${sum}\n")
  string(APPEND table "extern \"C\" const char pm_embed_${i}_begin[];\nextern \"C\" const char pm_embed_${i}_end[];\n")
  string(APPEND entries "    {\"${name}\", pm_embed_${i}_begin, pm_embed_${i}_end},\n")
  math(EXPR i "${i} + 1")
endforeach()
set(body "#include <string_view>\n\n__asm__(\n    \".section .rodata\\n\"\n${asm}    \".previous\\n\");\n\n${table}\nnamespace pm {\nnamespace {\nstruct Entry { const char* name; const char* begin; const char* end; };\nconst Entry entries[] = {\n${entries}    {nullptr, nullptr, nullptr}\n};\n}  // namespace\n\nstd::string_view embedded_file(std::string_view name) {\n    for (const Entry* e = entries; e->name; ++e)\n        if (name == e->name) return std::string_view(e->begin, static_cast<size_t>(e->end - e->begin));\n    return {};\n}\n}  // namespace pm\n")
file(WRITE ${OUT}.tmp "${body}")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
