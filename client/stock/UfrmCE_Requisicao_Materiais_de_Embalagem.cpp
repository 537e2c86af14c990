/*
 * Sends the request to write off packaging material and tells the user how the server answered.
 * The form, its inputs and the sending come from Janela_Material_Embalagem; this class supplies
 * the titles, the command name and the messages.
 */
#include "client/stock/UfrmCE_Requisicao_Materiais_de_Embalagem.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/widgets/Dialogs.h"
#include "platform/widgets/WindowRegistry.h"

#include <QDomDocument>

// The 10 is the product subgroup of packaging materials that the base window works with.
TfrmCE_Requisicao_Materiais_de_Embalagem::TfrmCE_Requisicao_Materiais_de_Embalagem(QWidget *owner)
    : Janela_Material_Embalagem(owner, 10, false, QStringLiteral("&Incluir Requisição de Baixa de Estoque"))
{
    setObjectName(QStringLiteral("frmCE_Requisicao_Materiais_de_Embalagem"));
    setWindowTitle(QStringLiteral("Baixa / Requisição de Materiais de Embalagem"));
}

// A refusal is shown instead of the success message; the window closes after the reply.
void TfrmCE_Requisicao_Materiais_de_Embalagem::btnIncluirClick()
{
    // An empty result means that no reply was obtained, so the window stays open with what the
    // user entered.
    const auto enviada = Enviar_Comando(QStringLiteral("inserir_requisicao_de_baixa_de_materiais_de_embalagem"));
    if (!enviada)
        return;
    const Resposta_Comando &resposta = *enviada;
    // A reply with blank text shows neither message, but the window still closes.
    if (!resposta.Texto.trimmed().isEmpty()) {
        if (!resposta.Aceito())
            vx::information(resposta.Recusa);
        else
            vx::information(QStringLiteral("A Requisição de Baixa do produto selecionado foi inserida com sucesso. A baixa no estoque "
                                           "será efetuada somente após aprovação do seu superior direto!!!"));
    }
    close();
}

void registerWindows_UfrmCE_Requisicao_Materiais_de_Embalagem()
{
    vx::registerWindow<TfrmCE_Requisicao_Materiais_de_Embalagem>(QStringLiteral("TfrmCE_Requisicao_Materiais_de_Embalagem"));
}
