#pragma once
// "Cadastro de Recursos": the plant's production resources of the current company (limits,
// tolerances, speeds, times, capacity, cost, cost centre, by-product limit, availability and
// on-line reporting), with buttons to the three sub-registers of a saved resource: thickness
// ranges, calendar dates and product types. Changes need behaviour 62; the on-line choice
// needs a behaviour of its own, which the server asks again of the apply.

#include "client/production/PR_Recurso_Subcadastro.h"

#include "platform/dataset/ClientDataSet.h"

class QLineEdit;
class QPushButton;

namespace vx {
class DBComboBox;
class DBLookupComboBox;
} // namespace vx

// The behaviour that lets a user mark a resource as reporting its production on-line.
inline constexpr int Comportamento_Producao_On_Line = 13300;

class TfrmPR_Recurso : public TfrmPR_Cadastro_Recursos {
public:
    explicit TfrmPR_Recurso(QWidget *owner = nullptr);

    vx::ClientDataSet cdsPR_Recurso{QStringLiteral("cdsPR_Recurso")};
    vx::ClientDataSet cdsPG_Unidade{QStringLiteral("cdsPG_Unidade")};

    // The on-line behaviour of the current user, read at creation.
    bool Permitir_Producao_On_Line = false;

    vx::DBLookupComboBox *dblkpCod_Unid_Qtde_Max_Suportada = nullptr;
    vx::DBComboBox *dbcbProducao_On_Line = nullptr;
    vx::DBComboBox *dbcbRecurso_Disponivel = nullptr;
    QPushButton *btnCentro_Custo = nullptr;
    QLineEdit *edtDescricao_Centro_Custo = nullptr;
    QPushButton *btnDetalhamento_Espessura = nullptr;
    QPushButton *btnCalendario = nullptr;
    QPushButton *btnTipos_Produtos = nullptr;

    void Navegar(bool Yesno) override;
    void FormShow() override;
    void btnIncluirClick() override;
    void btnconfirmarClick() override;
    void btnCancelarClick() override;
    void btnCentro_CustoClick();
    void btnDetalhamento_EspessuraClick();
    void btnCalendarioClick();
    void btnTipos_ProdutosClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // A saved resource shown while browsing: what the sub-register buttons need.
    bool Recurso_Detalhavel() const;
    void Mostrar_Centro_Custo();
    // Shows the sub-register list of the current resource: its label, resource and select.
    void Mostrar_Lista(TfrmPR_Lista_Recurso_Subcadastro &Lista, int &Recurso_da_Lista, const QString &Tabela, const QString &Sentenca);
};
