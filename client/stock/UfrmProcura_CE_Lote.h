#pragma once
// The lot search TfrmProcura_CE_Lote ("Procura de Lotes"): collects criteria for the current
// company's lots and turns them into one select of CE_Lote, left in Sentenca_SQL when
// "Filtrar" closes it (empty when it was closed any other way). It reads no lots itself and
// insists on at least one criterion.
//
//   TfrmProcura_CE_Lote procura(this);
//   vx::showModal(procura);
//   const QString sentenca = procura.Sentenca_SQL;   // blank: nothing to list
//
// Opened through the window registry ("TfrmProcura_CE_Lote") the select is left as the
// Qt property "Sentenca_SQL" when it closes.

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;
namespace vx {
class DBCalcEdit;
class DBDateEdit;
class DBLookupComboBox;
} // namespace vx

class TfrmProcura_CE_Lote : public QDialog {
public:
    explicit TfrmProcura_CE_Lote(QWidget *owner = nullptr);

    // ---- Output ----
    QString Sentenca_SQL;

    // ---- Datasets ----
    vx::ClientDataSet cdsCE_Tipo_Lote{QStringLiteral("cdsCE_Tipo_Lote")};
    vx::ClientDataSet cdsCE_Grupo_Produto{QStringLiteral("cdsCE_Grupo_Produto")};

    // ---- Components ----
    vx::DBDateEdit *edtData_Inicial = nullptr;
    vx::DBDateEdit *edtData_Final = nullptr;
    QLineEdit *edtLote = nullptr;
    QLineEdit *edtSerie_Lote = nullptr; // hidden: the series of the lot typed
    QLineEdit *edtID_Lote = nullptr;    // hidden: the number of the lot typed
    QLineEdit *edtLote_Fornecedor = nullptr;
    vx::DBLookupComboBox *dblkTipo_Lote = nullptr;
    vx::DBCalcEdit *edtSerie_NF = nullptr;
    vx::DBCalcEdit *edtNumero_NF = nullptr;
    QLineEdit *edtRazao_Social = nullptr;
    QLineEdit *edtID_Terceiro = nullptr; // hidden: the supplier chosen
    QToolButton *btnFornecedor = nullptr;
    QLineEdit *edtProprietario_Lote = nullptr;
    QToolButton *btnProprietario_Lote = nullptr;
    QLineEdit *edtVolume_da_Usina_Mat_Terceiros = nullptr;
    vx::DBLookupComboBox *dblkpGrupo_Produto = nullptr;
    QLineEdit *edtDescricao_Qualidade = nullptr;
    QToolButton *btnBuscarQualidade = nullptr;
    QLineEdit *edtDescricao_Qualidade_Inicial = nullptr;
    QToolButton *btnBuscarQualidade_Inicial = nullptr;
    vx::DBCalcEdit *edtEspessura_Inicial = nullptr;
    vx::DBCalcEdit *edtEspessura_Final = nullptr;
    vx::DBCalcEdit *edtLargura_Inicial = nullptr;
    vx::DBCalcEdit *edtLargura_Final = nullptr;
    vx::DBCalcEdit *edtComprimento_Inicial = nullptr;
    vx::DBCalcEdit *edtComprimento_Final = nullptr;
    QCheckBox *cbApenas_com_Saldo_Positivo = nullptr;
    QComboBox *cbCertificado = nullptr;
    QPushButton *btnFiltrar = nullptr;

    // ---- Handlers ----
    void FormActivate();
    void edtLoteExit();
    void btnFornecedorClick();
    void btnProprietario_LoteClick();
    void btnBuscarQualidadeClick();
    void btnBuscarQualidade_InicialClick();
    void btnFiltrarClick();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The third-party search for suppliers and owners; false when nothing was chosen.
    bool Procurar_Terceiro(int &ID_Terceiro, QString &Razao_Social);
    // The quality tree for the chosen group; Id and Descricao are cleared and set as it answers.
    void Procurar_Qualidade(const QString &Mensagem_Sem_Grupo, int &Id, QLineEdit *Descricao);
    int Grupo_Escolhido() const;
    bool Algum_Criterio() const;
    QString Montar_Sentenca() const;

    int ID_Proprietario_Lote = 0;
    int ID_Qualidade_Selecionada = 0;
    int ID_Qualidade_Inicial_Selecionada = 0;
    bool ativado_ = false;
};
