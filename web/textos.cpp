// The calculator's texts for the page, from the same resources as the window
// and the terminal form: the dialog templates, the string table, the help
// lines and the stored caption and link targets. One line per text, UTF-8,
// fields separated by tabs:
//   caption        TEXT
//   help           LINE
//   string         ID TEXT
//   link           banner|author|site TARGET
//   control        main|about NAME KIND Y TEXT ACCESSIBLE-NAME ITEMS("|"-joined)
// NAME is the control's id in resource.h ("IDC_TOTAL"), or "static"; Y is its
// place from the top in dialog units, which pairs a label with its row.
#include "textos.h"

#include <string>
#include <utility>

#include "Resources.h"
#include "StoredTexts.h"
#include "Texts.h"
#include "resource.h"
#include <moneda/Codepage1252.h>
#include <moneda/moneda.h>

namespace {

const char* NombreDe(int id) {
    static const std::pair<int, const char*> kNombres[] = {
        {IDC_BANNER, "IDC_BANNER"},
        {IDC_SITE_LINK, "IDC_SITE_LINK"},
        {IDC_AUTHOR_LINK, "IDC_AUTHOR_LINK"},
        {IDC_IVA, "IDC_IVA"},
        {IDC_RE, "IDC_RE"},
        {IDC_IRPF, "IDC_IRPF"},
        {IDC_BASE_AMOUNT, "IDC_BASE_AMOUNT"},
        {IDC_IVA_AMOUNT, "IDC_IVA_AMOUNT"},
        {IDC_RE_AMOUNT, "IDC_RE_AMOUNT"},
        {IDC_IRPF_AMOUNT, "IDC_IRPF_AMOUNT"},
        {IDC_TOTAL, "IDC_TOTAL"},
        {IDC_HELP_BUTTON, "IDC_HELP_BUTTON"},
        {IDC_PIN, "IDC_PIN"},
        {IDC_EXIT, "IDC_EXIT"},
        {IDOK, "IDOK"},
    };
    for (const auto& [valor, nombre] : kNombres)
        if (valor == id) return nombre;
    return "static";
}

const char* ClaseDe(ControlKind kind) {
    switch (kind) {
        case ControlKind::PushButton:
            return "button";
        case ControlKind::GroupBox:
            return "group";
        case ControlKind::Edit:
            return "edit";
        case ControlKind::ComboBox:
            return "combo";
        case ControlKind::Icon:
            return "icon";
        default:
            return "static";
    }
}

void Linea(std::string& salida, std::initializer_list<std::string_view> campos) {
    bool primero = true;
    for (std::string_view campo : campos) {
        if (!primero) salida.push_back('\t');
        salida.append(campo);
        primero = false;
    }
    salida.push_back('\n');
}

std::string Utf8(const char* texto) { return texto ? TextoAUtf8(CString(texto)) : std::string(); }

}  // namespace

void EscribirTextosCalculadora(std::string& salida) {
    Linea(salida, {"caption", TextoAUtf8(DecodificarTexto(kCaptionScrambled))});
    for (const char* linea : kHelpLines) Linea(salida, {"help", Utf8(linea)});
    for (const auto& [id, texto] : AfxGetResourceTable().strings)
        Linea(salida, {"string", std::to_string(id), Utf8(texto)});
    Linea(salida, {"link", "banner", TextoAUtf8(DecodificarTexto(kBannerTargetScrambled))});
    Linea(salida, {"link", "author", TextoAUtf8(DecodificarTexto(kAuthorLinkScrambled))});
    Linea(salida, {"link", "site", TextoAUtf8(DecodificarTexto(kSiteLinkScrambled))});
    for (const UINT dialogo : {IDD_MAIN, IDD_ABOUTBOX}) {
        const DialogTemplate* plantilla = AfxFindDialogTemplate(dialogo);
        if (!plantilla) continue;
        const char* nombre = dialogo == IDD_MAIN ? "main" : "about";
        Linea(salida, {"dialog", nombre, Utf8(plantilla->caption)});
        for (const ControlTemplate& control : plantilla->controls) {
            std::string elementos;
            for (const char* elemento : control.items) {
                if (!elementos.empty()) elementos.push_back('|');
                elementos += Utf8(elemento);
            }
            Linea(salida, {"control", nombre, NombreDe(control.id), ClaseDe(control.kind),
                           std::to_string(control.y), Utf8(control.text),
                           Utf8(control.accessibleName), elementos});
        }
    }
}
