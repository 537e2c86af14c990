#pragma once
// The search of the manual entries: "&Filtrar" leaves in Sentenca_SQL_Filtro the headers select
// of the current company narrowed by every criterion given (what at least one line must hold
// as an Exists) and closes; closed otherwise, the text is empty.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
namespace vx {
class DBCalcEdit;
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmCT_Lancamento_Manual_Procura : public QDialog {
public:
    explicit TfrmCT_Lancamento_Manual_Procura(QWidget *owner = nullptr);

    // ---- Public fields ----
    QString Sentenca_SQL_Filtro;
    QString ID_Conta_Contabil_Selecionada; // empty: none picked
    int ID_Centro_Custo_Selecionado = 0;   // 0: none picked

    vx::ClientDataSet cdsCT_Status_Lancamento_Manual{QStringLiteral("cdsCT_Status_Lancamento_Manual")};
    vx::ClientDataSet cdsCT_Ano{QStringLiteral("cdsCT_Ano")};
    vx::ClientDataSet cdsCT_Ano_Mes{QStringLiteral("cdsCT_Ano_Mes")};

    vx::DBLookupComboBox *dblkpStatus = nullptr;
    QLineEdit *edtHistorico = nullptr, *edtID_Lancamento_Manual = nullptr;
    vx::DBLookupComboBox *dblkpAno = nullptr, *dblkpMes = nullptr;
    vx::DBDateEdit *edtData_Inicial = nullptr, *edtData_Final = nullptr;
    QLineEdit *edtConta_Contabil = nullptr, *edtCentro_Custo = nullptr;
    QPushButton *btnProcura_Conta_Contabil = nullptr, *btnProcura_Centro_Custo = nullptr;
    vx::DBCalcEdit *edtDebito_Inicial = nullptr, *edtDebito_Final = nullptr;
    vx::DBCalcEdit *edtCredito_Inicial = nullptr, *edtCredito_Final = nullptr;
    QPushButton *btnFiltrar = nullptr;

    void btnProcura_Conta_ContabilClick();
    void btnProcura_Centro_CustoClick();
    void btnFiltrarClick();
};
