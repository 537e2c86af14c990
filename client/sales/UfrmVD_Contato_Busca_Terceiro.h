#pragma once
// "Filtro de Clientes/Fornecedores" of the contacts and quotations: a third party among those a
// representative serves, in the company chosen (a company whose parameters name it as
// ID_Empresa_51 lends its third parties too), through the representative's twin there (the
// representative of that company with the same CNPJ/CPF).
//
// Inputs (also Qt properties, read when shown): Filtra_SUFRAMA, ID_Representante_Sugerido
// (above 0 fixes the representative). Outputs (also left as properties when it closes):
// ID_Terceiro_Selecionado (0: nothing chosen), ID_Terceiro_Entrega_Selecionado,
// Razao_Social_Terceiro_Selecionado, Nome_Fantasia_Terceiro_Selecionado, CNPJ_CPF_Selecionado.
// It closes, choosing nothing, when another window of the program becomes active.

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
namespace vx {
class DBGrid;
class DBLookupComboBox;
} // namespace vx

class TfrmVD_Contato_Busca_Terceiro : public QDialog {
public:
    explicit TfrmVD_Contato_Busca_Terceiro(QWidget *owner = nullptr);
    ~TfrmVD_Contato_Busca_Terceiro() override;

    // ---- Public fields ----
    bool Filtra_SUFRAMA = false;
    int ID_Representante_Sugerido = 0;
    int ID_Terceiro_Selecionado = 0;
    int ID_Terceiro_Entrega_Selecionado = 0;
    QString Razao_Social_Terceiro_Selecionado;
    QString Nome_Fantasia_Terceiro_Selecionado;
    QString CNPJ_CPF_Selecionado;

    vx::ClientDataSet cdsPG_Terceiro{QStringLiteral("cdsPG_Terceiro")};
    vx::ClientDataSet cdsPG_Tipo_Terceiro{QStringLiteral("cdsPG_Tipo_Terceiro")};
    vx::ClientDataSet cdsPG_Representante{QStringLiteral("cdsPG_Representante")};
    vx::ClientDataSet cdsPG_Empresa{QStringLiteral("cdsPG_Empresa")};
    vx::DataSource dsPG_Terceiro;

    vx::DBLookupComboBox *dblkpTipo_Terceiro = nullptr, *dblkpPG_Representante = nullptr, *dblkpEmpresa = nullptr;
    QLineEdit *edtNome_Fantasia = nullptr, *edtRazao_Social = nullptr, *edtCNPJ_CPF = nullptr;
    QComboBox *cbTipoPessoa = nullptr;
    QLabel *lblCNPJ_CPF = nullptr;
    QPushButton *btnFiltrar = nullptr;
    vx::DBGrid *dbgridPG_Terceiro = nullptr;

    void FormShow();
    void btnFiltrarClick();
    void dbgridPG_TerceiroDblClick();
    void dblkpPG_RepresentanteChange();
    void dblkpEmpresaChange();
    void cbTipoPessoaChange();

    // The id of the representative of company ID_Empresa with the CNPJ/CPF of representative
    // ID_Representante; 0 when that company has none.
    static int Retornar_Representante_na_Empresa(int ID_Empresa, int ID_Representante);

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Carregar_Tipos_de_Terceiro();
    void Carregar_Empresas_do_Representante(int ID_Representante);
    bool shown_ = false;
};
