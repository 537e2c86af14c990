#pragma once
// TrptCE_Emissao_Registro_Entrada ("Emissão de Registros de Entrada"): the receipt record of
// one supplier invoice, printed for the dock. It lists the invoice's lots with their net
// invoice weight and leaves two gross-weight columns blank to be written by hand, then the
// visual check list, the signature fields and the status legend.
//
// Filled by the receipt windows for the invoice they hold:
//
//   TrptCE_Emissao_Registro_Entrada rpt(this);
//   rpt.Selecionar_Nota_Fiscal(empresa, fornecedor, emissao, serie, numero, true);
//   rpt.Visualizar(); // the preview, or the message that there is nothing to print

#include "platform/dataset/ClientDataSet.h"
#include "platform/format/Decimal.h"
#include "platform/report/DataSetRows.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QString>

class QWidget;

class TrptCE_Emissao_Registro_Entrada {
public:
    explicit TrptCE_Emissao_Registro_Entrada(QWidget *owner = nullptr);

    // ---- Public fields ----
    QString Sentenca_SQL;       // the select of the lots
    QString Fornecedor_Lote;    // printed in the header
    QString Proprietario_Lote;  // printed in the header
    QDate Data_Emissao_NF_Recebimento;
    QString Nota_Fiscal;        // "1-001234", or "001234" without series
    vx::Decimal Peso_Total;     // net weight of all the invoice's lots

    vx::ClientDataSet cdsCE_Emissao_Registro_Entrada;
    vx::report::Report qrptCE_Emissao_Registro_Entrada;

    // The lots of the supplier's invoice in the company, the total and the header texts. An
    // empty series asks for the lots without series when Serie_Vazia_Exigida, else for any
    // series (the goods receipt's way). The number must be a whole number.
    void Selecionar_Nota_Fiscal(int ID_Empresa, int ID_Fornecedor, const QDate &Data_Emissao, const QString &Serie,
                                const QString &Numero, bool Serie_Vazia_Exigida);
    // The print preview when there are lots; otherwise the message that there is nothing to
    // print. Whether the preview was shown.
    bool Visualizar();

private:
    QWidget *owner_;
    vx::report::DataSetRows rows_;
};
