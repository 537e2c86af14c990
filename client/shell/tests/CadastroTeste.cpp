/*
 * Builds a small data-entry window over its own test tables and gives tests a way to read its
 * records and to delete through it. The constructor opens the group dataset first, because the
 * lookup combo draws on it, then declares the fields and their controls, and opens the register
 * last. Codigos walks the shared dataset cursor and puts it back, and btnExcluirClick can put a
 * permission check in front of the inherited deletion.
 */
#include "client/shell/tests/CadastroTeste.h"

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"

// The rows carry awkward values: a doubled quote for O'Brien, the LIKE wildcards % and _ inside
// names, an empty name beside null fields, and dates on either side of a month's end, 2024-03-31
// 23:00 and 2024-04-01 00:00.
const QString kCadastroTesteFixture = QStringLiteral(R"(
CREATE TABLE IF NOT EXISTS TS_Grupo_Teste (
  ID_Grupo INTEGER PRIMARY KEY,
  Descricao VARCHAR(30)
);
CREATE TABLE IF NOT EXISTS TS_Cadastro_Teste (
  ID_Cadastro SERIAL PRIMARY KEY,
  Codigo VARCHAR(10) NOT NULL,
  Nome VARCHAR(40),
  Quantidade NUMERIC(12,3),
  Data_Cadastro DATETIME,
  ID_Grupo INTEGER,
  Observacao VARCHAR(40),
  UNIQUE (Codigo)
);
CREATE TABLE IF NOT EXISTS TS_Item_Teste (
  ID_Item SERIAL PRIMARY KEY,
  ID_Cadastro INTEGER REFERENCES TS_Cadastro_Teste (ID_Cadastro)
);
COMMENT ON TABLE TS_Item_Teste IS 'Itens de Teste';
INSERT INTO TS_Grupo_Teste (ID_Grupo, Descricao) VALUES (1, 'Bobinas'), (2, 'Chapas');
INSERT INTO TS_Cadastro_Teste (ID_Cadastro, Codigo, Nome, Quantidade, Data_Cadastro, ID_Grupo, Observacao) VALUES
  (1, 'A01', 'O''Brien Aços', 10.5, '2024-03-01 10:00:00', 1, 'interna'),
  (2, 'B02', 'Chapa 50% fina', 1234.5, '2024-03-31 23:00:00', 2, ''),
  (3, 'C03', 'Bobina_larga', 0, '2024-04-01 00:00:00', 1, NULL),
  (4, 'D04', '', 7, NULL, 2, NULL);
INSERT INTO TS_Item_Teste (ID_Item, ID_Cadastro) VALUES (1, 1);
)");

const QString kCadastroTesteSelect = QStringLiteral("Select * From TS_Cadastro_Teste Order By Codigo");

TfrmTS_Cadastro_Teste::TfrmTS_Cadastro_Teste(QWidget *owner, const QString &select) : TfrmPadraoCadastro(owner)
{
    setObjectName(QStringLiteral("frmTS_Cadastro_Teste"));
    setWindowTitle(QStringLiteral("Cadastro de Teste"));
    Abrir_Tabela(cdsTS_Grupo_Teste, "Geral", "dspTS_Grupo_Teste", "Select * From TS_Grupo_Teste Order By ID_Grupo");

    auto form = Formulario(cdsTS_Cadastro_Teste);
    form.field({"ID_Cadastro", "Identificador", vx::FieldType::AutoInc});
    dbedtCodigo = form.edit({"Codigo", "Código", vx::FieldType::String, 10, vx::Required});
    dbedtNome = form.edit({"Nome", "", vx::FieldType::String, 40, vx::Required});
    dbcalcQuantidade = form.calc({"Quantidade", "", vx::FieldType::BCD, 0, vx::Required});
    dbdeData_Cadastro = form.date({"Data_Cadastro", "Data do Cadastro", vx::FieldType::DateTime});
    dblcGrupo = form.lookup({"ID_Grupo", "Grupo", vx::FieldType::Integer}, cdsTS_Grupo_Teste, "ID_Grupo", "Descricao", "dblcGrupo");
    form.field({"Observacao", "", vx::FieldType::String, 40, vx::Hidden});
    cdsTS_Cadastro_Teste.addCalculatedField(QStringLiteral("Nome_Maiusculo"), vx::FieldType::String, 40)
        ->setDisplayLabel(QStringLiteral("Nome em Maiúsculas"));
    // Uppercases the current Nome into Nome_Maiusculo, for example "Bobina_larga" to
    // "BOBINA_LARGA"; it is assigned before the register is opened so the first load can already
    // use it.
    cdsTS_Cadastro_Teste.onCalcFields = [](vx::ClientDataSet &d) {
        d.fieldByName(QStringLiteral("Nome_Maiusculo"))->setAsString(d.fieldByName(QStringLiteral("Nome"))->asString().toUpper());
    };
    form.stretch();
    btnImprimir->setVisible(true);
    Abrir_Cadastro("Geral", "dspTS_Cadastro_Teste", select);
}

QStringList TfrmTS_Cadastro_Teste::Codigos()
{
    QStringList codigos;
    vx::ClientDataSet &cds = cdsTS_Cadastro_Teste;
    // An empty dataset has no current record to mark, so kNoBookmark is kept and the jump back is
    // skipped. Otherwise the loop would leave the window's cursor past the last record.
    const vx::Bookmark atual = cds.isEmpty() ? vx::kNoBookmark : cds.bookmark();
    for (cds.first(); !cds.eof(); cds.next())
        codigos << cds.fieldByName(QStringLiteral("Codigo"))->asString();
    if (atual != vx::kNoBookmark)
        cds.gotoBookmark(atual);
    return codigos;
}

void TfrmTS_Cadastro_Teste::btnExcluirClick()
{
    // With the right at 0 the condition short-circuits and frmMain is not touched, so no main
    // window is needed; any other value requires frmMain to exist. A refusal returns before the
    // inherited deletion starts.
    if (ID_Comportamento_Exclusao != 0 && !frmMain->Verificar_Comportamento_Entidade(ID_Comportamento_Exclusao, true))
        return;
    TfrmPadraoCadastro::btnExcluirClick();
}
