#pragma once
// The printed quality certificate: the select that gathers one row per certificate to print
// (with or without its invoice) and the one layout, in Portuguese or English, two
// certificates to an A4 page. The company's logo is the installation's picture
// "Logotipo_Certificado.png" in the system folder, printed when it exists.

#include "platform/report/Report.h"
#include "platform/report/RowSource.h"

#include <QString>

#include <memory>

namespace vx {
class ClientDataSet;
}

class TrptCQ_Certificado_Qualidade {
public:
    // Rows: the print select opened in dados; Com_Nota_Fiscal: the invoice variant (the
    // customer, order and invoice's date come from the row), otherwise none of those print.
    TrptCQ_Certificado_Qualidade(vx::ClientDataSet &Dados, bool Com_Nota_Fiscal, bool Em_Ingles);

    vx::report::Report &Relatorio() { return report_; }
    int Quantidade_Certificados() const { return linhas_ ? linhas_->rowCount() : 0; }
    // The first print row's invoice number (0 when none) and sales order (0 when none).
    qint64 Numero_Nota_Primeira_Linha() const { return primeiraNota_; }
    qint64 Pedido_Primeira_Linha() const { return primeiroPedido_; }

    // The print select of one certificate (Com_Nota_Fiscal: joined to its order, customer and
    // invoice), or, with ID_Certificado 0, of the certificates of an invoice.
    static QString Sentenca_Impressao(int ID_Empresa, bool Com_Nota_Fiscal, qint64 ID_Certificado, qint64 Serie_NF,
                                      qint64 Numero_NF);
    // Where the installation keeps the certificate's logo.
    static QString Arquivo_Logotipo();

private:
    void Montar_Linhas(vx::ClientDataSet &Dados, bool Com_Nota_Fiscal);
    void Montar_Layout(bool Em_Ingles);

    std::unique_ptr<vx::report::TableRows> linhas_;
    vx::report::Report report_;
    qint64 primeiraNota_ = 0;
    qint64 primeiroPedido_ = 0;
};
