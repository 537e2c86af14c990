#pragma once
// "Cadastro de Qualidade de Material": the material qualities of the current company with the
// minimum and maximum of 25 chemical elements and 5 mechanical properties, the subgroups each
// sits in (linked and unlinked at once through the link command) and the products that use it.
// An available quality's description must be unique among the company's available qualities,
// and a quality is made unavailable only when no available product uses it.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

class QLineEdit;
class QPushButton;

namespace vx {
class DBComboBox;
class DBGrid;
class DBLookupComboBox;
} // namespace vx

class TfrmCQ_Qualidade_Material : public TfrmPadraoCadastro {
public:
    explicit TfrmCQ_Qualidade_Material(QWidget *owner = nullptr);
    ~TfrmCQ_Qualidade_Material() override;

    vx::ClientDataSet cdsCQ_Qualidade_Material{QStringLiteral("cdsCQ_Qualidade_Material")};
    vx::ClientDataSet cdsCQ_Tipo_Resistencia{QStringLiteral("cdsCQ_Tipo_Resistencia")};
    vx::ClientDataSet cdsCQ_Qualidade_Material_Grupo{QStringLiteral("cdsCQ_Qualidade_Material_Grupo")};
    vx::ClientDataSet cdsSubgrupos_Selecionados{QStringLiteral("cdsSubgrupos_Selecionados")};
    vx::ClientDataSet cdsSubgrupos_Disponiveis{QStringLiteral("cdsSubgrupos_Disponiveis")};
    vx::ClientDataSet cdsVinculo_Produto{QStringLiteral("cdsVinculo_Produto")};
    vx::DataSource dsSubgrupos_Selecionados;
    vx::DataSource dsSubgrupos_Disponiveis;
    vx::DataSource dsVinculo_Produto;

    vx::DBComboBox *dbcbControle_de_SkipLote = nullptr;
    vx::DBLookupComboBox *dblkpID_Tipo_Resistencia = nullptr;
    vx::DBComboBox *dbcbQualidade_Disponivel = nullptr;
    QLineEdit *edtResp_Inclusao = nullptr;
    QLineEdit *edtResp_Alteracao = nullptr;
    vx::DBGrid *DBGSelecionados = nullptr;
    vx::DBGrid *DBGDisponiveis = nullptr;
    QPushButton *btnAdicionar = nullptr;
    QPushButton *btnRemover = nullptr;
    QWidget *tbsComponentes_Quimicos = nullptr;
    QWidget *tbsVinculo_Produto = nullptr;
    vx::DBGrid *DBGVinculo_Produto = nullptr;

    void Navegar(bool Yesno) override;
    void btnconfirmarClick() override;
    void btnAdicionarClick();
    void btnRemoverClick();
    void DBGVinculo_ProdutoEditButtonClick();

private:
    // Everything the current quality shows besides its fields: both subgroup lists, the
    // responsible names and the products page.
    void Mostrar_Registro();
    void Carregar_Subgrupos();
    void Carregar_Produtos();
    int Qualidade_Atual() const;
};
