// The receipt item window: the lot of a line (its data in the group "Material"), the child
// lot of a returned parent, the lengths of a new line and the product. The withdrawal of a
// child lot is the stock module's command; the rest keeps its neutral answers until its work
// lands here.

#include "client/purchasing/UfrmCO_Recebimento_Item.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/widgets/Dialogs.h"

void TfrmCO_Recebimento_Item::Carregar_Dados_do_Lote() {}

void TfrmCO_Recebimento_Item::Alterar_Dados_do_Lote() {}

bool TfrmCO_Recebimento_Item::Criar_Lote_Filho_do_Retorno(QString &Serie, qint64 &Lote)
{
    Serie.clear();
    Lote = 0;
    return false;
}

// The server keeps a lot that holds stock or moved; its refusal is shown.
void TfrmCO_Recebimento_Item::Excluir_Lote_Filho(const QString &Serie, qint64 Lote)
{
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("delete_ce_lote_producao"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(frmMain->Empresa_Atual));
    Adicionar_Elemento_XML(comando, QStringLiteral("serie_lote_filho"), Serie.trimmed());
    Adicionar_Elemento_XML(comando, QStringLiteral("id_lote_filho"), QString::number(Lote));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SCE, comando);
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
}

void TfrmCO_Recebimento_Item::Inserir_Comprimentos_do_Pedido() {}
