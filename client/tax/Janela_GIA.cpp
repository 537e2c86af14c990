/*
 * Keeps a window's child grids in step with the current row of its main dataset. Each grid is
 * stored with a function that builds its select, and that function is called anew whenever the
 * grid is listed, so it can read the keys of the row current at that moment. Abrir_Selecao opens
 * the main dataset and ties its scrolling to Mostrar_Registro, which refreshes the grids unless a
 * record is being edited. The detail windows add a period, used to filter their rows and to fill
 * the keys of inserted ones.
 */
#include "client/tax/Janela_GIA.h"

#include "client/shell/Abrir_Tabela.h"

#include "platform/dataset/Field.h"
#include "platform/format/SqlValue.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/PublicFields.h"

const QString TfrmLF_GIA_Padrao::Formato_Valor = QStringLiteral("#,##0.00");
const QString TfrmLF_GIA_Padrao::Formato_Reais = QStringLiteral("\"R$ \"#,##0.00");

TfrmLF_GIA_Padrao::TfrmLF_GIA_Padrao(QWidget *owner) : TfrmPadraoCadastro(owner)
{
    // The editing keys act only while their buttons do.
    Atalhos_Somente_Habilitados = true;
}

// With alias "A", company 1, year 2016 and month 3 it gives "A.ID_Empresa = 1 and A.Ano = 2016 and
// A.Mes = 3". The text has no "where", which the caller's select must supply.
QString TfrmLF_GIA_Padrao::Condicao_Periodo(int Empresa, int Ano, int Mes, const QString &Alias)
{
    const QString a = Alias.isEmpty() ? QString() : Alias + QLatin1Char('.');
    return QStringLiteral("%1ID_Empresa = %2 and %1Ano = %3 and %1Mes = %4").arg(a, vx::sqlNumber(Empresa), vx::sqlNumber(Ano), vx::sqlNumber(Mes));
}

// Nome "Notas" would name the parts cdsNotas, gbNotas and dbgNotas and ask for the provider
// dspNotas, so it has to match a provider's name. Sentenca is called before this returns, perhaps
// with no record open yet, so it must cope with that, as Inteiro and Texto do. The returned
// reference stays valid when more grids are added, because the vector holds pointers and the Grade
// itself does not move.
TfrmLF_GIA_Padrao::Grade &TfrmLF_GIA_Padrao::Adicionar_Grade(vx::FieldForm &form, const QString &Nome, const QString &Titulo,
                                                              std::vector<vx::DBGridColumn> Colunas, std::function<QString()> Sentenca,
                                                              std::function<void()> Abrir_Detalhe)
{
    auto grade = std::make_unique<Grade>(QStringLiteral("cds") + Nome);
    grade->Fonte.setDataSet(&grade->Tabela);
    // The keys the grids do not show, named for any message about them.
    grade->Tabela.setColumnLabels({{"ID_Empresa", "Empresa"}, {"Ano", "Ano"}, {"Mes", "Mês"}, {"CFOP", "CFOP"}, {"ID_Pais", "País"},
                                   {"Codigo_Estado", "Estado"}, {"Codigo_SubItem", "Código SubItem"},
                                   {"Apuracao_ICMS_Propria_ou_ST", "Apuração ICMS"}, {"Beneficiada_Isencao_ICMS", "Beneficiada Isenção ICMS"},
                                   {"CNPJ_Destinatario", "CNPJ Destinatário"}, {"Numero_Nota_Fiscal", "Nota Fiscal"},
                                   {"Data_Emissao_Nota_Fiscal", "Data Emissão"}, {"Valor_Contabil", "Valor Contábil"},
                                   {"Valor_Contabil_Contribuinte", "Valor Contábil Contribuinte"}, {"Inscricao_Estadual", "Inscrição Estadual"},
                                   {"Inscricao_Estadual_Substituto", "Inscrição Estadual Substituto"},
                                   {"Inscricao_Estadual_Substituido", "Inscrição Estadual Substituído"}});
    grade->Sentenca = std::move(Sentenca);
    grade->Abrir_Detalhe = std::move(Abrir_Detalhe);
    grade->Grid = form.group(QStringLiteral("gb") + Nome, Titulo)
                      .layout()
                      .add(QStringLiteral("dbg") + Nome, new vx::DBGrid(&grade->Fonte), Titulo);
    grade->Grid->setReadOnly(true);
    grade->Grid->setColumns(std::move(Colunas));
    // The handler outlives this function, so it captures the bare pointer; grade itself is emptied
    // by the move into grades_.
    Grade *g = grade.get();
    g->Grid->onDoubleClick = [this, g] {
        if (Editando() || !Registro_Atual())
            return;
        g->Abrir_Detalhe();
        // Abrir_Detalhe must return only after its window has closed, or the changes made there
        // would come too late for this listing.
        Recarregar_Grades();
    };
    Abrir_Tabela(g->Tabela, QStringLiteral("SLF"), QStringLiteral("dsp") + Nome, g->Sentenca());
    grades_.push_back(std::move(grade));
    return *g;
}

void TfrmLF_GIA_Padrao::Recarregar_Grades()
{
    for (const auto &g : grades_)
        Reabrir_Tabela(g->Tabela, g->Sentenca());
}

void TfrmLF_GIA_Padrao::Abrir_Selecao(const QString &Sentenca)
{
    Sentenca_SQL_Padrao = Sentenca;
    Sentenca_SQL_Atual = Sentenca;
    vx::ClientDataSet &t = Tabela_Padrao();
    t.close();
    t.setCommandText(Sentenca);
    t.open();
    // Assigned after open, so the first opening does not run this handler; the direct call below
    // shows the first row and also covers a select without rows.
    t.afterScroll = [this](vx::ClientDataSet &) { Mostrar_Registro(); };
    Mostrar_Registro();
}

void TfrmLF_GIA_Padrao::Mostrar_Registro()
{
    // This runs during an edit too; only the grids wait, since their selects may read keys that
    // are not saved yet.
    Registro_Mudou();
    if (!Editando())
        Recarregar_Grades();
}

void TfrmLF_GIA_Padrao::Localizar(const QString &Campos, const std::vector<vx::Value> &Valores)
{
    // Searches the rows of the select already open, so it belongs after Abrir_Selecao.
    Tabela_Padrao().locate(Campos, Valores, vx::LocateCaseInsensitive);
}

bool TfrmLF_GIA_Padrao::Registro_Atual() const
{
    const vx::ClientDataSet &t = Tabela_Padrao();
    return t.active() && !t.isEmpty();
}

// A 0 can mean a stored zero or no record at all; ask Registro_Atual where the difference matters.
int TfrmLF_GIA_Padrao::Inteiro(const char *Campo) const
{
    if (!Registro_Atual())
        return 0;
    return int(Tabela_Padrao().fieldByName(QLatin1String(Campo))->asInteger());
}

QString TfrmLF_GIA_Padrao::Texto(const char *Campo) const
{
    if (!Registro_Atual())
        return {};
    return Tabela_Padrao().fieldByName(QLatin1String(Campo))->asString();
}

void TfrmLF_GIA_Padrao::Mostrar_Propria_ou_ST(QComboBox *Combo, const vx::Value &Valor)
{
    // A null keeps the combo's present choice, so a caller that moves from row to row must reset
    // it if the old one should not stay.
    if (Valor.isNull())
        return;
    const QString v = Valor.toString().trimmed();
    if (v == QLatin1String("0"))
        Combo->setCurrentIndex(Combo->findText(QStringLiteral("Própria")));
    else if (v == QLatin1String("1"))
        Combo->setCurrentIndex(Combo->findText(QStringLiteral("ST")));
}

int TfrmLF_GIA_Padrao::Codigo_Propria_ou_ST(const QComboBox *Combo)
{
    const QString t = Combo->currentText().trimmed();
    if (t == QLatin1String("Própria"))
        return 0;
    if (t == QLatin1String("ST"))
        return 1;
    return -1;
}

// Call it before Periodo or Preencher_Periodo, which read these fields.
void TfrmLF_GIA_Detalhe_Padrao::Tomar_Periodo()
{
    vx::takeProperty(this, "ID_Empresa", ID_Empresa);
    vx::takeProperty(this, "Ano", Ano);
    vx::takeProperty(this, "Mes", Mes);
}

void TfrmLF_GIA_Detalhe_Padrao::Declarar_Periodo(vx::FieldForm &form)
{
    form.field({"ID_Empresa", "Empresa", vx::FieldType::Integer, 0, vx::Hidden});
    form.field({"Ano", "Ano", vx::FieldType::Integer, 0, vx::Hidden});
    form.field({"Mes", "Mês", vx::FieldType::Integer, 0, vx::Hidden});
}

// The table must already be in insert or edit state. A row left without these keys would not meet
// the condition of Periodo and would be absent when the list is opened again.
void TfrmLF_GIA_Detalhe_Padrao::Preencher_Periodo(vx::ClientDataSet &Tabela) const
{
    Tabela.fieldByName(QStringLiteral("ID_Empresa"))->setAsInteger(ID_Empresa);
    Tabela.fieldByName(QStringLiteral("Ano"))->setAsInteger(Ano);
    Tabela.fieldByName(QStringLiteral("Mes"))->setAsInteger(Mes);
}
