#pragma once
// "Filtro de Trocas": the search of the exchange window. Filtrar leaves in Sentenca_SQL the
// select of the current company's exchanges that meet the criteria given; Sentenca_SQL is
// empty when the dialog closed without a search (it closes when another application becomes
// active, but not for the pickers it opens itself).

#include "platform/dataset/ClientDataSet.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vx {
class DBDateEdit;
}

class TfrmProcura_Troca : public QDialog {
public:
    explicit TfrmProcura_Troca(QWidget *owner = nullptr);

    QString Sentenca_SQL;
    int ID_Entidade_Selecionada = 0;
    int ID_Terceiro = 0;

    vx::ClientDataSet cdsPG_Troca_Tabela_Custo{QStringLiteral("cdsPG_Troca_Tabela_Custo")};
    vx::ClientDataSet cdsPG_Status_Troca{QStringLiteral("cdsPG_Status_Troca")};

    QPushButton *btnProcura_Terceiro = nullptr;
    QLabel *lblRazao_Social = nullptr;
    QComboBox *cbStatus_Troca = nullptr;
    QLineEdit *edtDescricao_Resu_Troca = nullptr;
    QLineEdit *edtDescricao_Troca = nullptr;
    QComboBox *cbTabela_Custo = nullptr;
    vx::DBDateEdit *deInicio_De = nullptr, *deInicio_Ate = nullptr;
    vx::DBDateEdit *deFinalizacao_De = nullptr, *deFinalizacao_Ate = nullptr;
    QComboBox *cbResponsaveis = nullptr;
    QPushButton *btnProcura_Entidade = nullptr;
    QLabel *lblNome_Entidade = nullptr;
    QPushButton *btnFiltrar = nullptr;

    void btnProcura_TerceiroClick();
    void cbResponsaveisChange();
    void btnProcura_EntidadeClick();
    void btnFiltrarClick();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool abrindoProcura_ = false;
};
