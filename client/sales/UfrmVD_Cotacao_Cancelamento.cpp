// The quotation window's cancellation: "Cancelar" with its reason dialog and the server's
// "cancelar_vd_cotacao", and the toolbar's view of a cancelled quotation.

#include "client/sales/UfrmVD_Cotacao.h"

#include "client/shell/Select_Generico.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/UfrmMotivo_de_Cancelamento.h"
#include "client/shell/XML_Comandos.h"

#include "platform/dataset/Field.h"
#include "platform/format/Format.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/WindowRegistry.h"

void TfrmVD_Cotacao::btnCancelar_VD_CotacaoClick()
{
    if (!cdsVD_Cotacao.active() || cdsVD_Cotacao.isEmpty())
        return;
    if (!vx::confirm(QStringLiteral("Confirma o cancelamento desta cotação?")))
        return;
    int motivo = 0;
    QString justificativa;
    vx::WindowRegistry::instance().open(QStringLiteral("TfrmMotivo_Cancelamento_VD_Cotacao"), this, {}, [&](QWidget &dialogo) {
        motivo = dialogo.property("ID_Motivo_Cancelamento_Selecionado").toInt();
        justificativa = dialogo.property("Justificativa_Cancelamento_Selecionado").toString();
    });
    if (motivo <= 0) {
        vx::information(QStringLiteral("Deve ser informado o motivo do cancelamento!"));
        return;
    }
    QDomDocument xml;
    Criar_Raiz_XML(xml, QStringLiteral("cancelar_vd_cotacao"));
    Adicionar_Elemento_XML(xml, QStringLiteral("id_cotacao_venda"), Campo("ID_Cotacao_Venda")->asString());
    Adicionar_Elemento_XML(xml, QStringLiteral("id_motivo_cancelamento"), QString::number(motivo));
    Adicionar_Elemento_XML(xml, QStringLiteral("justificativa_cancelamento"), justificativa);
    Adicionar_Elemento_XML(xml, QStringLiteral("id_resp_cancelamento"), QString::number(frmMain->Entidade_Atual));
    const Resposta_Comando resposta = Executar_Comando(Enviar_Comando_SVD, xml);
    // A refusal (the quotation was changed meanwhile) is shown; the list shows what the server kept.
    if (!resposta.Aceito())
        vx::information(resposta.Recusa);
    Abrir_Cotacoes(false);
}

void TfrmVD_Cotacao::btnMotivo_CancelamentoClick()
{
    if (!cdsVD_Cotacao.active() || cdsVD_Cotacao.isEmpty())
        return;
    TfrmMotivo_de_Cancelamento informacoes(this);
    informacoes.Identificador_Processo = QStringLiteral("Cotação de Vendas: ") + Campo("ID_Cotacao_Venda")->asString();
    const vx::Field *data = Campo("Data_Cancelamento");
    informacoes.Data_Cancelamento = data->isNull() ? QString() : vx::dateTimeToStr(data->asDateTime());
    informacoes.Motivo_Cancelamento = Select_Generico_Valor_SVD(
        QStringLiteral("Select Descr_Motivo_Cancelamento From VD_Motivo_Cancelamento Where ID_Empresa = %1 and ID_Motivo_Cancelamento = %2")
            .arg(vx::sqlNumber(frmMain->Empresa_Atual), vx::sqlNumber(Campo("ID_Motivo_Cancelamento")->asInteger())));
    informacoes.Justificativa_Cancelamento = Campo("Justificativa_Cancelamento")->asString();
    informacoes.ID_Entidade_Resp_Cancelamento = int(Campo("ID_Resp_Cancelamento")->asInteger());
    vx::showModal(informacoes);
}
