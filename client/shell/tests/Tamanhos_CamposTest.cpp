// Every field a window declares for a column of the database is declared as that column: of
// its kind, a text as long as the column (an edit never cuts what the column holds, nor takes
// what it cannot hold) and a decimal with its precision and places. Each registered window is
// opened on the demo database, and every dataset it opens is compared, field by field, with
// the columns the server sends for it.

#include "client/shell/Abrir_Tabela.h"
#include "client/shell/UfrmMain.h"
#include "client/shell/tests/Demo_Sem_Perguntas.h"

#include "platform/connection/Wire.h"
#include "platform/dataset/ClientDataSet.h"
#include "platform/dataset/DataSource.h"
#include "platform/dataset/Field.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/FieldForm.h"
#include "platform/widgets/WindowRegistry.h"
#include "tests/support/Harness.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace vx::test;

namespace {

// The kinds a column and a field share: whole numbers of any width (an auto-assigned key
// among them), texts of fixed or varying length.
enum class Especie { Texto, Inteiro, Decimal, Real, Moeda, Data, Data_Hora, Hora, Memorando, Binario, Logico, Outra };

Especie especieDe(vx::FieldType tipo)
{
    switch (tipo) {
    case vx::FieldType::String: case vx::FieldType::FixedString: return Especie::Texto;
    case vx::FieldType::SmallInt: case vx::FieldType::Integer: case vx::FieldType::LargeInt: case vx::FieldType::AutoInc:
        return Especie::Inteiro;
    case vx::FieldType::BCD: return Especie::Decimal;
    case vx::FieldType::Float: return Especie::Real;
    case vx::FieldType::Currency: return Especie::Moeda;
    case vx::FieldType::Date: return Especie::Data;
    case vx::FieldType::DateTime: return Especie::Data_Hora;
    case vx::FieldType::Time: return Especie::Hora;
    case vx::FieldType::Memo: return Especie::Memorando;
    case vx::FieldType::Blob: return Especie::Binario;
    case vx::FieldType::Boolean: return Especie::Logico;
    default: return Especie::Outra;
    }
}

// A type written as the schema files write it: "VARCHAR(60)", "NUMERIC(18,3)".
QString forma(vx::FieldType tipo, int tamanho, int precisao, int escala)
{
    switch (tipo) {
    case vx::FieldType::String: return tamanho > 0 ? QStringLiteral("VARCHAR(%1)").arg(tamanho) : QStringLiteral("VARCHAR");
    case vx::FieldType::FixedString: return QStringLiteral("CHAR(%1)").arg(tamanho);
    case vx::FieldType::SmallInt: return QStringLiteral("SMALLINT");
    case vx::FieldType::Integer: return QStringLiteral("INTEGER");
    case vx::FieldType::LargeInt: return QStringLiteral("BIGINT");
    case vx::FieldType::AutoInc: return QStringLiteral("SERIAL");
    case vx::FieldType::BCD:
        return precisao > 0 || escala > 0 ? QStringLiteral("NUMERIC(%1,%2)").arg(precisao).arg(escala) : QStringLiteral("NUMERIC");
    case vx::FieldType::Float: return QStringLiteral("FLOAT");
    case vx::FieldType::Currency: return QStringLiteral("MONEY");
    case vx::FieldType::Date: return QStringLiteral("DATE");
    case vx::FieldType::DateTime: return QStringLiteral("DATETIME");
    case vx::FieldType::Time: return QStringLiteral("TIME");
    case vx::FieldType::Memo: return QStringLiteral("TEXT");
    case vx::FieldType::Blob: return QStringLiteral("BLOB");
    case vx::FieldType::Boolean: return QStringLiteral("BOOLEAN");
    default: return QStringLiteral("?");
    }
}

// The declared fields of the dataset that differ from the columns its provider sent, one line
// each: "cdsX.Campo: declared VARCHAR(30), the column is VARCHAR(60)". A column the select
// computes (the server sends it read-only), a field the select does not read, a calculated or
// lookup field and a field made from a column are not declarations of a column.
QStringList Campos_Diferentes_das_Colunas(const vx::ClientDataSet &ds, const std::vector<vx::FieldDef> &colunas)
{
    QStringList diferencas;
    for (int i = 0; i < ds.fieldCount(); ++i) {
        const vx::Field *f = ds.field(i);
        if (f->fieldKind() != vx::FieldKind::Data || !f->isDeclared())
            continue;
        const auto coluna = std::find_if(colunas.cbegin(), colunas.cend(), [&](const vx::FieldDef &c) {
            return c.name.compare(f->fieldName(), Qt::CaseInsensitive) == 0;
        });
        if (coluna == colunas.cend() || coluna->readOnly)
            continue;
        const Especie especie = especieDe(f->dataType());
        bool difere = especie != especieDe(coluna->type);
        // A text declared without a length takes the column's (ClientDataSet::addField).
        if (!difere && especie == Especie::Texto && f->size() > 0)
            difere = f->size() != coluna->size;
        // A decimal declared without precision takes the column's when it opens.
        if (!difere && especie == Especie::Decimal && (f->precision() > 0 || f->scale() > 0))
            difere = f->precision() != coluna->precision || f->scale() != coluna->scale;
        if (difere)
            diferencas << QStringLiteral("%1.%2: declared %3, the column is %4")
                              .arg(ds.objectName(), f->fieldName(),
                                   forma(f->dataType(), f->size(), f->precision(), f->scale()),
                                   forma(coluna->type, coluna->size, coluna->precision, coluna->scale));
    }
    return diferencas;
}

// The fields a window keeps apart from their columns on purpose, each with its reason (the
// window's declaration says it too). Each still differs (TheFieldsKeptApartStillDiffer).
const QHash<QString, QString> &camposMantidos()
{
    static const QHash<QString, QString> mantidos{
        {QStringLiteral("TfrmCA_Entidade: cdsCA_Entidade.Senha_Entidade"), QStringLiteral("a typed password; the column holds its hash")},
        {QStringLiteral("TfrmCA_Entidade: cdsCA_Entidade.Senha_Impressao_Digital"), QStringLiteral("a typed password; the column holds its hash")},
        {QStringLiteral("TfrmCA_Entidade: cdsCA_Entidade.Senha_Coletor_de_Dados"), QStringLiteral("a typed password; the column holds its hash")},
        {QStringLiteral("TfrmPG_ICMS_CST: cdsPG_ICMS_CST.Codigo_ICMS_CST"), QStringLiteral("the CST trees key a code by two characters")},
        {QStringLiteral("TfrmFA_Nota_Fiscal_Dados_Importacao: cdsFA_Nota_Fiscal_Dados_Importacao.DI_Data_de_Registro"),
         QStringLiteral("a day, in a date-time column")},
        {QStringLiteral("TfrmFA_Nota_Fiscal_Dados_Importacao: cdsFA_Nota_Fiscal_Dados_Importacao.Desembaraco_Data"),
         QStringLiteral("a day, in a date-time column")},
        {QStringLiteral("TfrmFA_Nota_Fiscal_Item: cdsFA_Nota_Fiscal_Item.Data_Entrega_Item_PV"),
         QStringLiteral("the order item's delivery day, in a date-time column")},
        {QStringLiteral("TfrmFA_Nota_Fiscal_Item: cdsFA_Nota_Fiscal_Item.Qtde_Pecas_Item_Fat"),
         QStringLiteral("whole pieces, in a column that takes fractions")},
    };
    return mantidos;
}

// While it lives, every dataset whose columns arrive is compared with them. Each difference is
// kept once, "window: dataset.field: ...", under the window the caller names as opening.
class Comparador_de_Colunas {
public:
    Comparador_de_Colunas()
    {
        anterior_ = vx::setColumnsArrivedHook([this](const vx::ClientDataSet &ds, const std::vector<vx::FieldDef> &colunas) {
            // A dataset opened again holds the column's precision by then: the first opening tells.
            for (const QString &d : Campos_Diferentes_das_Colunas(ds, colunas)) {
                const QString campo = Janela + QStringLiteral(": ") + d.section(QLatin1Char(':'), 0, 0);
                if (!vistos_.contains(campo)) {
                    vistos_.insert(campo);
                    Diferencas << Janela + QStringLiteral(": ") + d;
                }
            }
        });
    }
    ~Comparador_de_Colunas() { vx::setColumnsArrivedHook(std::move(anterior_)); }
    Comparador_de_Colunas(const Comparador_de_Colunas &) = delete;
    Comparador_de_Colunas &operator=(const Comparador_de_Colunas &) = delete;

    // The differences but those kept on purpose.
    QStringList Nao_Mantidas() const
    {
        QStringList restantes;
        for (const QString &d : Diferencas)
            if (!camposMantidos().contains(d.section(QStringLiteral(": "), 0, 1)))
                restantes << d;
        return restantes;
    }

    QString Janela;
    QStringList Diferencas;

private:
    vx::ColumnsArrivedHook anterior_;
    QSet<QString> vistos_; // window: dataset.field
};

// Opens the registered window as a user does, and asks a search for its list; the datasets it
// opens meanwhile are compared under its name.
void Abrir_e_Comparar(Comparador_de_Colunas &comparador, QWidget &principal, const QString &nome)
{
    comparador.Janela = nome;
    std::unique_ptr<QWidget> janela;
    vx::guarded([&] { janela.reset(vx::WindowRegistry::instance().create(nome, &principal)); });
    if (!janela)
        return;
    janela->setAttribute(Qt::WA_DeleteOnClose, false);
    vx::guarded([&] { janela->show(); });
    QApplication::processEvents();
    if (auto *filtrar = janela->findChild<QAbstractButton *>(QStringLiteral("btnFiltrar"));
        filtrar && filtrar->isVisibleTo(janela.get()) && filtrar->isEnabled())
        vx::guarded([&] { filtrar->click(); });
    janela->hide();
}

// Opens every n-th registered window (from the first-th) on the demo database and compares
// the datasets it opens with their columns.
void Verificar_Tamanhos(int primeira, int passo)
{
    Demo_Sem_Perguntas demo;
    Comparador_de_Colunas comparador;
    const QStringList nomes = vx::WindowRegistry::instance().windowNames();
    ASSERT_GT(nomes.size(), 100);
    for (int i = primeira; i < nomes.size(); i += passo)
        // The main window is the session's, open already; the login opens before any session.
        if (nomes[i] != QLatin1String("TfrmMain") && nomes[i] != QLatin1String("TfrmLogin"))
            Abrir_e_Comparar(comparador, demo.session.main(), nomes[i]);
    const QStringList diferencas = comparador.Nao_Mantidas();
    EXPECT_TRUE(diferencas.isEmpty()) << diferencas.size() << " fields differ from their columns\n"
                                      << diferencas.join(QLatin1Char('\n')).toStdString();
}

// A window that declares its fields apart from their columns: a text shorter and one longer
// than its column, a code declared as a text, and what the check leaves alone.
class TfrmTamanhos_Plantados final : public QDialog {
public:
    explicit TfrmTamanhos_Plantados(QWidget *owner) : QDialog(owner)
    {
        vx::FieldForm form(this, dsEstados);
        form.edit({"Codigo_Estado", "Código", vx::FieldType::String, 5});
        form.edit({"Nome_Estado", "Nome", vx::FieldType::String, 20});
        form.edit({"Sigla_Estado", "Sigla", vx::FieldType::String});
        form.edit({"Area_de_Livre_Comercio", "Livre Comércio", vx::FieldType::FixedString, 1});
        form.edit({"NFe_Host_HOMOL_ConsultaCadastro", "Endereço", vx::FieldType::String, 200});
        form.field({"Dobro", "Dobro", vx::FieldType::Integer});
        cdsEstados.addCalculatedField(QStringLiteral("Calculado"), vx::FieldType::String, 1);
        Abrir_Tabela(cdsEstados, QStringLiteral("Geral"), QStringLiteral("dspPG_Estado"),
                     QStringLiteral("Select E.*, E.Codigo_Estado * 2 As Dobro From PG_Estado E"));
    }
    vx::ClientDataSet cdsEstados{QStringLiteral("cdsEstados")};
    vx::DataSource dsEstados{&cdsEstados};
};

} // namespace

// Four parts, so that the shards of the shell's tests share the work.
TEST(Tamanhos_Campos, EveryDeclaredFieldIsDeclaredAsItsColumn_Part1) { Verificar_Tamanhos(0, 4); }
TEST(Tamanhos_Campos, EveryDeclaredFieldIsDeclaredAsItsColumn_Part2) { Verificar_Tamanhos(1, 4); }
TEST(Tamanhos_Campos, EveryDeclaredFieldIsDeclaredAsItsColumn_Part3) { Verificar_Tamanhos(2, 4); }
TEST(Tamanhos_Campos, EveryDeclaredFieldIsDeclaredAsItsColumn_Part4) { Verificar_Tamanhos(3, 4); }

// A window that declares fields apart from their columns fails the check, naming each field
// with both forms; a text declared without a length takes its column's.
TEST(Tamanhos_Campos, APlantedWindowWhoseFieldsDifferFromTheirColumns_Fails)
{
    Demo_Sem_Perguntas demo;
    Comparador_de_Colunas comparador;
    comparador.Janela = QStringLiteral("TfrmTamanhos_Plantados");
    TfrmTamanhos_Plantados janela(&demo.session.main());
    EXPECT_EQ(comparador.Nao_Mantidas(),
              QStringList({"TfrmTamanhos_Plantados: cdsEstados.Codigo_Estado: declared VARCHAR(5), the column is INTEGER",
                           "TfrmTamanhos_Plantados: cdsEstados.Nome_Estado: declared VARCHAR(20), the column is VARCHAR(30)",
                           "TfrmTamanhos_Plantados: cdsEstados.NFe_Host_HOMOL_ConsultaCadastro: declared VARCHAR(200), the column is VARCHAR(150)"}));
    EXPECT_EQ(janela.cdsEstados.fieldByName(QStringLiteral("Sigla_Estado"))->size(), 3);
}

// Every field kept apart from its column still differs from it: a mended one leaves the list.
TEST(Tamanhos_Campos, TheFieldsKeptApartStillDiffer)
{
    Demo_Sem_Perguntas demo;
    Comparador_de_Colunas comparador;
    QSet<QString> janelas;
    for (const QString &campo : camposMantidos().keys())
        janelas.insert(campo.section(QStringLiteral(": "), 0, 0));
    for (const QString &nome : janelas)
        Abrir_e_Comparar(comparador, demo.session.main(), nome);
    QSet<QString> diferentes;
    for (const QString &d : comparador.Diferencas)
        diferentes.insert(d.section(QStringLiteral(": "), 0, 1));
    for (auto it = camposMantidos().cbegin(); it != camposMantidos().cend(); ++it)
        EXPECT_TRUE(diferentes.contains(it.key())) << it.key().toStdString() << " (" << it.value().toStdString() << ") no longer differs";
}
