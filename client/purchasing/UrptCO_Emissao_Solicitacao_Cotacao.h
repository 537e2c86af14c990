#pragma once
// The printed request for prices that goes to a supplier without e-mail: the company's
// name, a fixed request text, every item of the quotation (cancelled ones included, with
// the product's description or the service's own) and the requester's signature.
//
//   TfrmCO_Emissao_Solicitacao_Cotacao_Report form(owner);
//   form.Seleciona_Itens_Cotacao(id);
//   form.lbNome_Empresa->setText(...);
//   form.lbDados_Solicitante->setText(...);
//   form.Preparar();
//   form.Visualizar();

#include "platform/dataset/ClientDataSet.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QString>

#include <optional>

class QWidget;

class TfrmCO_Emissao_Solicitacao_Cotacao_Report {
public:
    explicit TfrmCO_Emissao_Solicitacao_Cotacao_Report(QWidget *owner = nullptr);

    // Opens cdsItens_Cotacao on the items of the quotation.
    void Seleciona_Itens_Cotacao(int ID_Cotacao);

    // Lays the pages out (the classic "prepare").
    void Preparar();
    // The print preview (modal) of the prepared pages, preparing them first when needed.
    void Visualizar();

    QString Sentenca_SQL;
    vx::ClientDataSet cdsItens_Cotacao;
    vx::report::Report qrpSolicitacao_Cotacao;
    vx::report::TextItem *lbNome_Empresa = nullptr;
    vx::report::TextItem *lbDados_Solicitante = nullptr;

private:
    QWidget *owner_;
    vx::report::DataSetRows rows_;
    std::optional<vx::report::PageModel> paginas_;
};
