#pragma once
// "Consulta de Análises de Crédito": the customers' credit analyses of one status, within a
// period of inclusion for the statuses that need one, counted by kind of analysis; a double
// click opens the customer's register, "Imprimir" the listing (UrptFI_Analise_de_Credito.h).
// The window only reads: the analyses move on in the third party register.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>

class QPushButton;

namespace vx {
class DBDateEdit;
class DBGrid;
class DBLookupComboBox;
} // namespace vx

class TfrmFI_Analise_de_Credito : public QDialog {
public:
    explicit TfrmFI_Analise_de_Credito(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPG_Status_Terceiro_Credito{QStringLiteral("cdsPG_Status_Terceiro_Credito")};
    vx::ClientDataSet cdsPG_Terceiro_Analise_Credito{QStringLiteral("cdsPG_Terceiro_Analise_Credito")};
    vx::ClientDataSet cdsTipo_Analise_Credito_Totais{QStringLiteral("cdsTipo_Analise_Credito_Totais")};

    vx::DBLookupComboBox *dblkpStatus_Contato = nullptr;
    vx::DBDateEdit *edtData_Inicial = nullptr;
    vx::DBDateEdit *edtData_Final = nullptr;
    QPushButton *btnFiltrar = nullptr;
    QPushButton *btnImprimir = nullptr;
    vx::DBGrid *dbgContato_Filtro = nullptr;
    vx::DBGrid *dbgTotais = nullptr;

    void btnFiltrarClick();
    void btnImprimirClick();
    void dbgContato_FiltroDblClick();
    // A change of the status or of the initial date: the results go until the next search.
    void dblkpStatus_ContatoChange();

protected:
    void showEvent(QShowEvent *event) override;

private:
    vx::DataSource dsPG_Terceiro_Analise_Credito, dsTipo_Analise_Credito_Totais;
    bool mostrada_ = false;
};
