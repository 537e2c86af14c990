#pragma once
// What the two packaging-material windows share: the products of one subgroup offered in a
// combo (available products of the company whose type is of that subgroup), the quantity,
// the include button, and the command they send ("id_empresa", "quantidade_lote",
// "id_produto", "id_resp_entrada_lote", the price when the window has one, "descricao_lote").

#include "client/shell/XML_Comandos.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"

#include <QDialog>
#include <QDomDocument>
#include <QString>

#include <optional>

class QPushButton;
namespace vx {
class DBCalcEdit;
class DBLookupComboBox;
} // namespace vx

class Janela_Material_Embalagem : public QDialog {
public:
    vx::ClientDataSet cdsCE_Tipo_Produto{QStringLiteral("cdsCE_Tipo_Produto")};
    vx::ClientDataSet cdsCE_Produto{QStringLiteral("cdsCE_Produto")};
    vx::DataSource dsCE_Produto{&cdsCE_Produto};

    vx::DBLookupComboBox *dblkpProduto = nullptr;
    vx::DBCalcEdit *edtQuantidade = nullptr;
    vx::DBCalcEdit *edtPreco_Unitario = nullptr; // only the windows with a price
    QPushButton *btnIncluir = nullptr;

    void FormShow();
    virtual void btnIncluirClick() = 0;

protected:
    Janela_Material_Embalagem(QWidget *owner, int ID_SubGrupo_Produto, bool Com_Preco, const QString &Caption_Incluir);
    void showEvent(QShowEvent *event) override;

    // The product combo shows a product and the quantity (and price) are above 0.
    bool Campos_Preenchidos() const;
    // The command with the window's elements, in order.
    QDomDocument Montar_Comando(const QString &Nome) const;
    // With every field filled, sends the command under the wait window and loads a non-empty
    // reply into the shell's result; nothing (after "Preencha todos os campos!") otherwise. An
    // empty reply comes back empty.
    std::optional<Resposta_Comando> Enviar_Comando(const QString &Nome) const;

private:
    int ID_SubGrupo_Produto_;
    bool mostrada_ = false;
};
