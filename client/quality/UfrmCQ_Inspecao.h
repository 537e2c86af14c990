#pragma once
// "Cadastro de Inspeções": the inspections that hold stock lots for the quality department.
// It opens on the current company's pending inspections (status 1, which blocks the lot); a
// lot is picked from the stock balance tree (not one already pending, nor one without
// balance); concluding an inspection (1 to 2) stamps who and when, and a concluded
// inspection can be neither altered nor deleted (the server refuses it too).

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class QLineEdit;
class QPushButton;

namespace vx {
class DBLookupComboBox;
}

class TfrmCQ_Inspecao : public TfrmPadraoCadastro {
public:
    explicit TfrmCQ_Inspecao(QWidget *owner = nullptr);

    vx::ClientDataSet cdsCQ_Inspecao{QStringLiteral("cdsCQ_Inspecao")};
    vx::ClientDataSet cdsCQ_Tipo_Inspecao{QStringLiteral("cdsCQ_Tipo_Inspecao")};
    vx::ClientDataSet cdsCQ_Status_Inspecao{QStringLiteral("cdsCQ_Status_Inspecao")};
    vx::ClientDataSet cdsProcura_CE_Lote{QStringLiteral("cdsProcura_CE_Lote")};

    vx::DBLookupComboBox *dblkpID_Tipo_Inspecao = nullptr;
    vx::DBLookupComboBox *dblkpID_Status_Inspecao = nullptr;
    QLineEdit *edtLote = nullptr;
    QLineEdit *edtDescricao_Lote = nullptr;
    QPushButton *btnLote = nullptr;
    QLineEdit *edtResp_Inclusao = nullptr;
    QLineEdit *edtResp_Alteracao = nullptr;
    QLineEdit *edtResp_Conclusao = nullptr;

    // The select of the pending inspections of the current company.
    static QString Sentenca_Pendentes();

    void btnIncluirClick() override;
    void btnAlterarClick() override;
    void btnExcluirClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnFiltrarClick() override;
    void btnLoteClick();

private:
    void Mostrar_Registro();
    void Travar_Controles();
    int Status_Atual() const;
};
