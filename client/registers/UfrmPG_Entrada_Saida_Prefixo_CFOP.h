#pragma once
// "Seleção de Prefixos Válidos de CFOP": the CFOP prefixes one entry/exit type of the current
// company is valid for, each with its tax situation, beside the prefixes still available
// (kept in memory, in code order). Adding and removing a prefix are saved at once; "Alterar"
// changes the tax situation of the selected prefix until "Confirmar" or "Cancelar".
//
// Inputs, also taken from the properties of the same names when it is shown:
// ID_Entrada_Saida and Descricao_Entrada_Saida (the heading).

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QToolButton;

namespace vx {
class DBGrid;
class DBLookupComboBox;
} // namespace vx

class TfrmPG_Entrada_Saida_Prefixo_CFOP : public QDialog {
public:
    explicit TfrmPG_Entrada_Saida_Prefixo_CFOP(QWidget *owner = nullptr);
    ~TfrmPG_Entrada_Saida_Prefixo_CFOP() override;

    int ID_Entrada_Saida = 0;
    QString Descricao_Entrada_Saida;
    QString Sentenca_SQL_Padrao;
    QString Sentenca_SQL_Atual;

    vx::ClientDataSet cdsPG_Prefixo_CFOP{QStringLiteral("cdsPG_Prefixo_CFOP")};
    vx::ClientDataSet cdsPG_Situacao_Tributaria{QStringLiteral("cdsPG_Situacao_Tributaria")};
    vx::ClientDataSet cdsPG_Entrada_Saida_Prefixo_CFOP{QStringLiteral("cdsPG_Entrada_Saida_Prefixo_CFOP")};
    vx::ClientDataSet memPrefixo_CFOP{QStringLiteral("memPrefixo_CFOP")};
    vx::DataSource dsPG_Entrada_Saida_Prefixo_CFOP;
    vx::DataSource dsmemPrefixo_CFOP;

    QToolButton *btnAlterar = nullptr;
    QToolButton *btnConfirmar = nullptr;
    QToolButton *btnCancelar = nullptr;
    QLabel *lbl_Entrada_Saida_Atual = nullptr;
    vx::DBGrid *grdPrefixos_Disponiveis = nullptr;
    vx::DBGrid *grdPrefixos_Selecionados = nullptr;
    QPushButton *btnAdicionar = nullptr;
    QPushButton *btnRemover = nullptr;
    QLabel *lblNova_Situacao_Tributaria = nullptr;
    vx::DBLookupComboBox *dblkpID_Situacao_Tributaria = nullptr;

    void FormShow();
    void btnAdicionarClick();
    void btnRemoverClick();
    void btnAlterarClick();
    void btnConfirmarClick();
    void btnCancelarClick();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void Montar_Prefixos_Disponiveis();
    // Saves the selected list's changes; a refused change leaves the list as the server has it.
    void Aplicar_Selecionados();
    // Browsing (true) or changing a tax situation (false).
    void Navegar(bool Yesno);
};
