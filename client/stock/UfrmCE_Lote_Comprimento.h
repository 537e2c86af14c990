#pragma once
// TfrmCE_Lote_Comprimento ("Cadastro de Lotes/Comprimentos"): a read-only register of the
// lots kept by length. Its list holds one row per lot, warehouse and third party with length
// records; the form page shows that row and, in the grid "Comprimentos", its lengths. Only
// the navigation, filter and print buttons are offered; the base window's keys are off.
//
// Opened from the menu it shows an empty list until a search is made; the lot register sets
// Serie_Lote_Atual and ID_Lote_Atual (fields, or properties of the same names read when the
// window is shown) to show that lot.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

class TfrmCE_Lote_Comprimento : public TfrmPadraoCadastro {
public:
    explicit TfrmCE_Lote_Comprimento(QWidget *owner = nullptr);

    // ---- Inputs ----
    QString Serie_Lote_Atual;
    int ID_Lote_Atual = 0;

    vx::ClientDataSet cdsCE_Lote_Compr_Distinct{QStringLiteral("cdsCE_Lote_Compr_Distinct")};
    vx::ClientDataSet cdsCE_Lote_Comprimento{QStringLiteral("cdsCE_Lote_Comprimento")};
    vx::ClientDataSet cdsPG_Almoxarifado{QStringLiteral("cdsPG_Almoxarifado")};
    vx::DataSource dsCE_Lote_Comprimento;
    vx::DBGrid *grdComprimentos = nullptr;

    void FormShow() override;
    void Navegar(bool Yesno) override;
    void btnFiltrarClick() override;
    void FormKeyDown(QKeyEvent &Key) override;
    void FormKeyPress(QKeyEvent &Key) override;
    // The lengths of the list's current row.
    void Atualizar_Comprimentos();

private:
    void Ler_Propriedades();
};
