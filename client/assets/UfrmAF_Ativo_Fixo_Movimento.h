#pragma once
// The movements of one fixed asset (or, with "Todas as Filiais", of every asset of its plate in
// the company group, so that an asset transferred between branches reads as one history), and
// the manual entry, exit and deletion of a movement, which the server records and may refuse.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QString>

class QAction;
class QCheckBox;
class QComboBox;
class QMenu;
class QPushButton;
namespace vx {
class DBCalcEdit;
class DBDateEdit;
class DBGrid;
} // namespace vx

// The companies of the company's group (its own included), as a select for an "In (...)".
QString Empresas_do_Grupo(int ID_Empresa);

class TfrmAF_Ativo_Fixo_Movimento : public QDialog {
public:
    explicit TfrmAF_Ativo_Fixo_Movimento(QWidget *owner = nullptr);

    // Set by the opener: the asset and its trimmed plate.
    int ID_Ativo_Fixo = 0;
    QString Identificador;
    // The list's base select, and the condition with its order appended to it.
    QString Sentenca_SQL_Padrao;
    QString sSQL_Aux;

    vx::ClientDataSet cdsMovimento{QStringLiteral("cdsMovimento")};
    vx::DataSource dsMovimento;
    vx::DBGrid *dbgMovimento = nullptr;
    QCheckBox *chkTodas_Filiais = nullptr;
    vx::DBDateEdit *edtData_Movimento = nullptr;
    vx::DBCalcEdit *calcValor = nullptr;
    QComboBox *cbTipo = nullptr;
    QPushButton *btnIncluir_Movimento = nullptr;
    QPushButton *btnExcluir_Movimento = nullptr;
    QMenu *PopupMenu1 = nullptr;
    QAction *Alterar_Valor_Depreciacao1 = nullptr;

    void chkTodas_FiliaisClick();
    void btnIncluir_MovimentoClick();
    void btnExcluir_MovimentoClick();
    void Alterar_Valor_Depreciacao1Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Abrir_Movimentos();
    bool Ativo_Baixado() const;
    bool shown_ = false;
};
