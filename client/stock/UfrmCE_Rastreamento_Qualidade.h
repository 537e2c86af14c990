#pragma once
// TfrmCE_Rastreamento_Qualidade ("Rastreamento da Qualidade"): the material qualities a lot has
// had, each with the first date a snapshot of the lot recorded it, oldest first. Read-only: the
// base window's grid page with navigation and print only.
//
// The caller sets Serie_Lote, ID_Lote and, to leave the lot's current quality out,
// ID_Qualid_Material (0 lists every quality); openers in other areas set them as Qt properties
// of the same names. The rows are read when the window is shown.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

class TfrmCE_Rastreamento_Qualidade : public TfrmPadraoCadastro {
public:
    explicit TfrmCE_Rastreamento_Qualidade(QWidget *owner = nullptr);

    // ---- Inputs (cleared on creation) ----
    int ID_Qualid_Material = 0; // a quality left out, 0 for none
    QString Serie_Lote;
    qint64 ID_Lote = 0;

    // The select of the lot's qualities.
    QString Sentenca_Qualidades() const;

    vx::ClientDataSet cdsSnapShot_CE_Lote{QStringLiteral("cdsSnapShot_CE_Lote")};

protected:
    void FormShow() override;
    void Navegar(bool Yesno) override;
    void DBGPadraoDblClick() override;
};
