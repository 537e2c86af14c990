#include "client/shell/tests/CadastroTeste.h"

#include "client/shell/UfrmMain.h"

#include "platform/widgets/CalcEdit.h"
#include "platform/widgets/DBDateEdit.h"
#include "platform/widgets/DBLookupComboBox.h"
#include "platform/widgets/DataControls.h"
#include "platform/widgets/Dialogs.h"
#include "platform/widgets/FormBuilder.h"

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

    vx::ClientDataSet &cds = cdsTS_Cadastro_Teste;
    cds.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspTS_Cadastro_Teste"));
    cds.addField(QStringLiteral("ID_Cadastro"), vx::FieldType::AutoInc)->setDisplayLabel(QStringLiteral("Identificador"));
    cds.addField(QStringLiteral("Codigo"), vx::FieldType::String, 10, true)->setDisplayLabel(QStringLiteral("Código"));
    cds.addField(QStringLiteral("Nome"), vx::FieldType::String, 40, true);
    cds.addField(QStringLiteral("Quantidade"), vx::FieldType::BCD, 0, true);
    cds.addField(QStringLiteral("Data_Cadastro"), vx::FieldType::DateTime)->setDisplayLabel(QStringLiteral("Data do Cadastro"));
    cds.addField(QStringLiteral("ID_Grupo"), vx::FieldType::Integer)->setDisplayLabel(QStringLiteral("Grupo"));
    cds.addField(QStringLiteral("Observacao"), vx::FieldType::String, 40)->setVisible(false);
    cds.addCalculatedField(QStringLiteral("Nome_Maiusculo"), vx::FieldType::String, 40)
        ->setDisplayLabel(QStringLiteral("Nome em Maiúsculas"));
    cds.onCalcFields = [](vx::ClientDataSet &d) {
        d.fieldByName(QStringLiteral("Nome_Maiusculo"))->setAsString(d.fieldByName(QStringLiteral("Nome"))->asString().toUpper());
    };
    cds.onReconcileError = [](vx::ClientDataSet &, const vx::ReconcileError &e) { vx::information(e.message); };
    Ds_padrao.setDataSet(&cds);

    cdsTS_Grupo_Teste.bind(frmMain->Conexao(), QStringLiteral("Geral"), QStringLiteral("dspTS_Grupo_Teste"));
    cdsTS_Grupo_Teste.setCommandText(QStringLiteral("Select * From TS_Grupo_Teste Order By ID_Grupo"));
    cdsTS_Grupo_Teste.open();

    vx::FormBuilder form(tbsFormulario);
    dbedtCodigo = form.field(QStringLiteral("Código"), QStringLiteral("dbedtCodigo"), new vx::DBEdit(&Ds_padrao, QStringLiteral("Codigo")));
    dbedtNome = form.field(QStringLiteral("Nome"), QStringLiteral("dbedtNome"), new vx::DBEdit(&Ds_padrao, QStringLiteral("Nome")));
    dbcalcQuantidade = form.field(QStringLiteral("Quantidade"), QStringLiteral("dbcalcQuantidade"),
                                  new vx::DBCalcEdit(&Ds_padrao, QStringLiteral("Quantidade")));
    dbdeData_Cadastro = form.field(QStringLiteral("Data do Cadastro"), QStringLiteral("dbdeData_Cadastro"),
                                   new vx::DBDateEdit(&Ds_padrao, QStringLiteral("Data_Cadastro")));
    dblcGrupo = form.field(QStringLiteral("Grupo"), QStringLiteral("dblcGrupo"),
                           new vx::DBLookupComboBox(&Ds_padrao, QStringLiteral("ID_Grupo")));
    dblcGrupo->setListSource(&cdsTS_Grupo_Teste);
    dblcGrupo->setLookupField(QStringLiteral("ID_Grupo"));
    dblcGrupo->setLookupDisplay(QStringLiteral("Descricao"));
    form.stretch();
    btnImprimir->setVisible(true);

    Sentenca_SQL_Padrao = select;
    cds.setCommandText(Sentenca_SQL_Padrao);
    FormCreate();
}

QStringList TfrmTS_Cadastro_Teste::Codigos()
{
    QStringList codigos;
    vx::ClientDataSet &cds = cdsTS_Cadastro_Teste;
    const vx::Bookmark atual = cds.isEmpty() ? vx::kNoBookmark : cds.bookmark();
    for (cds.first(); !cds.eof(); cds.next())
        codigos << cds.fieldByName(QStringLiteral("Codigo"))->asString();
    if (atual != vx::kNoBookmark)
        cds.gotoBookmark(atual);
    return codigos;
}

void TfrmTS_Cadastro_Teste::btnExcluirClick()
{
    if (ID_Comportamento_Exclusao != 0 && !frmMain->Verificar_Comportamento_Entidade(ID_Comportamento_Exclusao, true))
        return;
    TfrmPadraoCadastro::btnExcluirClick();
}
