/*
 * Lists the product types of one resource and, for the current row, builds the select by resource
 * and type that the detail dialog receives together with the resource number.
 */
#include "client/production/UfrmPR_Lista_Recurso_Tipo_Produto.h"

#include "client/production/UfrmPR_Recurso_Tipo_Produto.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/WindowRegistry.h"

TfrmPR_Lista_Recurso_Tipo_Produto::TfrmPR_Lista_Recurso_Tipo_Produto(QWidget *owner)
    : TfrmPR_Lista_Recurso_Subcadastro(owner, "TfrmPR_Lista_Recurso_Tipo_Produto", "Lista de Tipos de Produtos - Recurso")
{
    vx::declareFields(cdsLista, {{"ID_Recurso", "Recurso", vx::FieldType::Integer, 0, vx::Hidden},
                                 {"ID_Tipo_Produto", "Código", vx::FieldType::Integer},
                                 {"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Hidden},
                                 {"Descricao_Tipo_Produto", "Tipo de Produto", vx::FieldType::String, 50}});
}

QString TfrmPR_Lista_Recurso_Tipo_Produto::Sentenca_Detalhe() const
{
    const bool linha = cdsLista.active() && !cdsLista.isEmpty();
    // A closed or empty list gives type 0, so the select stays well formed even without a current
    // row.
    const qint64 tipo = linha ? cdsLista.fieldByName(QStringLiteral("ID_Tipo_Produto"))->asInteger() : 0;
    return QStringLiteral("Select * From PR_Recurso_Tipo_Produto Where ID_Recurso = %1 And ID_Tipo_Produto = %2")
        .arg(vx::sqlNumber(ID_Recurso_Tipo_Produto_Lista), vx::sqlNumber(tipo));
}

void TfrmPR_Lista_Recurso_Tipo_Produto::Abrir_Detalhe()
{
    // The dialog is a local object that ends with this method, so Mostrar_Detalhe must not return
    // before the dialog is finished with. The resource and the select have to be set before that
    // call.
    TfrmPR_Recurso_Tipo_Produto detalhe(this);
    detalhe.ID_Recurso_Tipo_Produto = ID_Recurso_Tipo_Produto_Lista;
    detalhe.Sentenca_SQL_Tipo_Produto = Sentenca_Detalhe();
    Mostrar_Detalhe(detalhe);
}

void registerWindows_UfrmPR_Lista_Recurso_Tipo_Produto()
{
    vx::registerWindow<TfrmPR_Lista_Recurso_Tipo_Produto>(QStringLiteral("TfrmPR_Lista_Recurso_Tipo_Produto"));
}
