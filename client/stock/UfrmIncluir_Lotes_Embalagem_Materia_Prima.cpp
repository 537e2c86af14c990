/*
 * Sends the command that creates a packaging lot and tells the user which lot came out of it. The
 * base window supplies the entry fields and Enviar_Comando; this class adds the titles, the
 * command name and the reading of the reply.
 */
#include "client/stock/UfrmIncluir_Lotes_Embalagem_Materia_Prima.h"

#include "client/shell/Rotinas_Texto.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDomDocument>

// The 11 is the packaging subgroup this window works with.
TfrmIncluir_Lotes_Embalagem_Materia_Prima::TfrmIncluir_Lotes_Embalagem_Materia_Prima(QWidget *owner)
    : Janela_Material_Embalagem(owner, 11, true, QStringLiteral("&Incluir"))
{
    setObjectName(QStringLiteral("frmIncluir_Lotes_Embalagem_Materia_Prima"));
    setWindowTitle(QStringLiteral("Inclusão Manual de Lotes para Embalagem de Matéria-Prima"));
}

// A refusal is shown instead of the lot; a reply without the lot's series or number shows
// nothing. The window closes after the reply, whatever it was.
void TfrmIncluir_Lotes_Embalagem_Materia_Prima::btnIncluirClick()
{
    const auto enviada = Enviar_Comando(QStringLiteral("inserir_embalagem_de_materia_prima"));
    // No value means that no command went out, so the window stays open with what was typed.
    if (!enviada)
        return;
    const Resposta_Comando &resposta = *enviada;
    if (!resposta.Texto.trimmed().isEmpty()) {
        if (!resposta.Aceito()) {
            vx::information(resposta.Recusa);
        } else {
            // A missing element gives an empty text here, which the test below treats like a blank
            // one.
            const QDomElement raiz = resposta.Xml.documentElement();
            const QString serie = raiz.firstChildElement(QStringLiteral("serie_lote")).text().trimmed();
            const QString lote = raiz.firstChildElement(QStringLiteral("id_lote")).text().trimmed();
            if (!serie.isEmpty() && !lote.isEmpty()) {
                // The number is filled with zeros to six digits: series "AB" and lot "123" are
                // shown as AB000123.
                vx::information(QStringLiteral("Lote Gerado: ") + serie + Completar_Zeros_Esquerda(lote, 6));
                vx::information(
                    QStringLiteral("A entrada deste lote no estoque será efetuada somente após aprovação do seu superior direto!!!"));
            }
        }
    }
    close();
}

void registerWindows_UfrmIncluir_Lotes_Embalagem_Materia_Prima()
{
    vx::registerWindow<TfrmIncluir_Lotes_Embalagem_Materia_Prima>(QStringLiteral("TfrmIncluir_Lotes_Embalagem_Materia_Prima"));
}
