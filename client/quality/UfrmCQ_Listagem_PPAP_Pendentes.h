#pragma once
// The customers' technical sheets whose PPAP submission is still pending while the customer
// has approved, open sales-order items of that material: a listing printed from the menu.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>

namespace vx::report {
class Report;
}

class TfrmCQ_Listagem_PPAP_Pendentes : public QDialog {
public:
    explicit TfrmCQ_Listagem_PPAP_Pendentes(QWidget *owner = nullptr);
    ~TfrmCQ_Listagem_PPAP_Pendentes() override;

    vx::ClientDataSet cdsVD_Ficha_Tec_Cliente_Produto{QStringLiteral("cdsVD_Ficha_Tec_Cliente_Produto")};

    void Preparar_Dados_para_o_Relatorio();
    // The listing over the prepared rows (A4 portrait).
    std::unique_ptr<vx::report::Report> Relatorio();
    // What the menu does: prepare, then the preview (maximised) or the message when empty.
    static void Imprimir(QWidget *Dono);
};
