#pragma once
// The search of the accounting entries: "Filtrar" leaves in sSQL_de_Retorno (also a property of
// that name at closing) the entries select of the current company narrowed by every criterion
// given, and closes; closed otherwise, the text is empty. The select's five totals name their
// companies by the placeholder kEmpresas_a_Serem_Filtradas, which the caller replaces
// (Sentenca_Lancamentos_com_Empresas).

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

// Where the totals of the entries select name the companies they sum.
inline const QString kEmpresas_a_Serem_Filtradas = QStringLiteral(":Empresas_a_Serem_Filtradas");

// The entries of the company with their account's and cost centre's descriptions, the third
// party's name and the five totals, without condition beyond the company nor order: an entry
// whose account or cost centre does not exist is not listed.
QString Sentenca_Lancamentos(int ID_Empresa);
// The order every entries list keeps (company, period, batch, third party, document, account).
QString Ordem_Lancamentos();
// The select with the totals over the company alone or over the companies of its group.
QString Sentenca_Lancamentos_com_Empresas(const QString &Sentenca, int ID_Empresa, bool Todas_as_Filiais);

class TfrmCT_Lancamento_Procura : public QDialog {
public:
    explicit TfrmCT_Lancamento_Procura(QWidget *owner = nullptr);

    // ---- Public fields ----
    QString sSQL_de_Retorno;
    int ID_Terceiro_Selecionado = 0;      // 0: none picked
    QString ID_Conta_Contabil_Selecionada; // empty: none picked
    int ID_Centro_Custo_Selecionado = 0;   // 0: none picked

    vx::ClientDataSet cdsCT_Lote{QStringLiteral("cdsCT_Lote")};
    vx::ClientDataSet cdsCT_Ano{QStringLiteral("cdsCT_Ano")};
    vx::ClientDataSet cdsCT_Ano_Mes{QStringLiteral("cdsCT_Ano_Mes")};

    vx::DBLookupComboBox *dblkpID_Lote = nullptr;
    QLineEdit *edtDocumento_Numero = nullptr, *edtHistorico = nullptr, *edtIdentificador_Lancto = nullptr;
    vx::DBLookupComboBox *dblkpAno = nullptr, *dblkpMes = nullptr;
    vx::DBDateEdit *edtData_Inicial = nullptr, *edtData_Final = nullptr;
    QLineEdit *edtTerceiro = nullptr, *edtConta_Contabil = nullptr, *edtCentro_Custo = nullptr;
    QPushButton *btnProcura_Terceiro = nullptr, *btnProcura_Conta_Contabil = nullptr, *btnProcura_Centro_Custo = nullptr;
    vx::DBCalcEdit *edtDebito_Inicial = nullptr, *edtDebito_Final = nullptr;
    vx::DBCalcEdit *edtCredito_Inicial = nullptr, *edtCredito_Final = nullptr;
    QPushButton *btnFiltrar = nullptr;

    void dblkpAnoChange();
    void btnProcura_TerceiroClick();
    void btnProcura_Conta_ContabilClick();
    void btnProcura_Centro_CustoClick();
    void btnFiltrarClick();
    void done(int result) override;
};
