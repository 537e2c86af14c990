// The invoice window's own insert, delete and item paths: invoices come only from loadings and
// invoice requests, an unfinalised invoice is deleted by its issuer through the server, and the
// items open in the item window.

#include "client/invoicing/UfrmFA_Nota_Fiscal.h"
#include "client/invoicing/UfrmFA_Nota_Fiscal_Item.h"

#include "client/shell/UfrmMain.h"
#include "client/shell/XML_Comandos.h"

#include "platform/widgets/DBGrid.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"

#include <QDomDocument>

void TfrmFA_Nota_Fiscal::btnIncluirClick()
{
    vx::information(QStringLiteral("Inclusão de Notas Fiscais não permitida!!!"));
}

void TfrmFA_Nota_Fiscal::btnExcluirClick()
{
    const int status = Retornar_Status_Faturamento();
    if (status != 1 && status != 7) {
        vx::information(QStringLiteral("Somente uma Nota Fiscal Não Finalizada pode ser Excluída!"));
        return;
    }
    if (!cdsFA_Nota_Fiscal.active() || cdsFA_Nota_Fiscal.isEmpty())
        return;
    if (Campo_NF("ID_Resp_Emissao_NF") != frmMain->Entidade_Atual) {
        vx::information(QStringLiteral("Somente o Emissor da Nota Fiscal tem permissão para excluí-la."));
        return;
    }
    if (Campo_NF("NFE_Tipo_de_Emissao") == 5 && status == 7) {
        vx::information(QStringLiteral("NF-e emitida em Processo de Contingência. Exclusão não permitida"));
        return;
    }
    if (vx::confirmCancel(QStringLiteral("Confirma a exclusão da Nota Fiscal e dos seus itens?")) != vx::Answer::Yes)
        return;
    QDomDocument comando;
    Criar_Raiz_XML(comando, QStringLiteral("excluir_fa_nota_fiscal"));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_empresa"), QString::number(Campo_NF("ID_Empresa")));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_serie"), QString::number(Campo_NF("ID_Serie")));
    Adicionar_Elemento_XML(comando, QStringLiteral("id_nota_fiscal"), QString::number(Campo_NF("ID_Nota_Fiscal")));
    Adicionar_Elemento_XML(comando, QStringLiteral("processo_anulacao"), QStringLiteral("0"));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SFA, comando);
    // A refusal is the server's to explain; the invoice stays as it is.
    if (!resposta.Aceito()) {
        vx::information(resposta.Recusa);
        return;
    }
    const QString efetuada = resposta.Xml.documentElement().firstChildElement(QStringLiteral("exclusao_efetuada")).text().trimmed();
    if (resposta.Texto.trimmed().isEmpty() || efetuada.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
        || efetuada == QLatin1String("S")) {
        Reabrir_Notas_Fiscais(true);
        return;
    }
    vx::information(QStringLiteral("Ocorreu um erro ao tentar excluir a Nota Fiscal."));
}

void TfrmFA_Nota_Fiscal::dbgItensDblClick()
{
    if (btnconfirmar->isEnabled()) {
        vx::information(QStringLiteral("Para inserir / editar um item é necessário confirmar a inclusão / edição da Nota Fiscal."));
        return;
    }
    if (!cdsFA_Nota_Fiscal.active() || cdsFA_Nota_Fiscal.isEmpty())
        return;
    if (Campo_NF("ID_Terceiro") <= 0) {
        vx::information(QStringLiteral("Antes de editar os itens é necessário selecionar um Pedido ou uma Solicitação de NF."));
        return;
    }
    {
        TfrmFA_Nota_Fiscal_Item itens(this);
        itens.keyNota_Fiscal_Item.ID_Serie = int(Campo_NF("ID_Serie"));
        itens.keyNota_Fiscal_Item.ID_Nota_Fiscal = int(Campo_NF("ID_Nota_Fiscal"));
        const vx::Field *item = cdsFA_Nota_Fiscal_Item.active() && !cdsFA_Nota_Fiscal_Item.isEmpty()
                                    ? cdsFA_Nota_Fiscal_Item.fieldByName(QStringLiteral("ID_Nota_Fiscal_Item"))
                                    : nullptr;
        itens.keyNota_Fiscal_Item.ID_Nota_Fiscal_Item = item && !item->isNull() ? int(item->asInteger()) : 0;
        itens.ID_Terceiro = int(Campo_NF("ID_Terceiro"));
        itens.Entrada_Saida = cdsFA_Nota_Fiscal.fieldByName(QStringLiteral("Nota_Fiscal_de_Entrada"))->asString() == QLatin1String("S")
                                  ? QStringLiteral("E")
                                  : QStringLiteral("S");
        vx::showModal(itens);
    }
    if (!Permite_Alt_Incl_Excl)
        return;
    Atualizar_Totais_Nota_Fiscal();
    Atualizar_CFOPs_Nota_Fiscal();
    Reabrir_Notas_Fiscais(false);
}
