#pragma once
// A small register written on the base data-entry window, over test tables of its own: the
// descendant the base window's and the filter dialog's tests drive.
//
// TS_Cadastro_Teste: ID_Cadastro (auto key), Codigo (unique, required "Código"), Nome
// (required), Quantidade (required), Data_Cadastro, ID_Grupo (lookup combo over
// TS_Grupo_Teste), Observacao (hidden) and the calculated Nome_Maiusculo.
// TS_Item_Teste refers to record 1, so the server refuses to delete it.

#include "client/shell/UfrmCadastroPadrao.h"

#include "platform/dataset/ClientDataSet.h"

#include <QString>
#include <QStringList>

namespace vx {
class DBCalcEdit;
class DBDateEdit;
class DBEdit;
class DBLookupComboBox;
} // namespace vx

extern const QString kCadastroTesteFixture;
extern const QString kCadastroTesteSelect; // "Select * From TS_Cadastro_Teste Order By Codigo"

class TfrmTS_Cadastro_Teste : public TfrmPadraoCadastro {
public:
    explicit TfrmTS_Cadastro_Teste(QWidget *owner = nullptr, const QString &select = kCadastroTesteSelect);

    vx::ClientDataSet cdsTS_Cadastro_Teste{QStringLiteral("cdsTS_Cadastro_Teste")};
    vx::ClientDataSet cdsTS_Grupo_Teste{QStringLiteral("cdsTS_Grupo_Teste")};

    vx::DBEdit *dbedtCodigo = nullptr;
    vx::DBEdit *dbedtNome = nullptr;
    vx::DBCalcEdit *dbcalcQuantidade = nullptr;
    vx::DBDateEdit *dbdeData_Cadastro = nullptr;
    vx::DBLookupComboBox *dblcGrupo = nullptr;

    // Non-zero: deleting asks the server for this right first.
    int ID_Comportamento_Exclusao = 0;
    // Codes of the records, in the dataset's order.
    QStringList Codigos();

    void btnExcluirClick() override;
};
