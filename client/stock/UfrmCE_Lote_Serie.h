#pragma once
// Register of the lot series of the current company: the one-letter prefix of its lot numbers.
// The window gives the letter of a new series (A for the first, then B, … up to Z) and never
// deletes one; a series is in use until the end of its final day.

#include "client/stock/UfrmCE_Cadastro_Codigo.h"

class TfrmCE_Lote_Serie : public TfrmCE_Cadastro_Codigo {
public:
    explicit TfrmCE_Lote_Serie(QWidget *owner = nullptr);

    // The count of the current company's series (parameter ID_Empresa).
    vx::ClientDataSet cdsCE_Lote_Serie_Unica{QStringLiteral("cdsCE_Lote_Serie_Unica")};

    // The final date's time of day becomes 23:59:59, then the base confirm.
    void btnconfirmarClick() override;
    // Series are never deleted: the button stays disabled and Ctrl+D does nothing.
    void btnExcluirClick() override;
    void Navegar(bool Yesno) override;
    void FormKeyDown(QKeyEvent &Key) override;
    void FormKeyPress(QKeyEvent &Key) override;
    void Ds_padraoDataChange(vx::Field *Field) override;

private:
    void cdsCE_Lote_SerieAfterInsert();
};
