/*
 * Supplies the parts that production report windows have in common, from the input form to the
 * printed page. The lot owner is handled by two functions: one lays out the read-only name and its
 * button, the other runs the search and writes the choice into that name box. The rest prepares
 * text for selects and printouts and lays out the page header from a list of lines.
 */
#include "client/production/Producao_Relatorios.h"

#include "client/shell/Consultas.h"
#include "client/shell/UfrmMain.h"

#include "platform/format/SqlValue.h"
#include "platform/report/Report.h"
#include "platform/widgets/FieldWidth.h"
#include "platform/widgets/FormBuilder.h"
#include "platform/widgets/WindowRegistry.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QToolButton>

TCampo_Proprietario_Lote Campo_Proprietario_Lote(vx::FormBuilder &form, const QString &Titulo, const QString &Nome_Edit,
                                                 const QString &Nome_Botao)
{
    TCampo_Proprietario_Lote campo;
    // The caption, the name and its button side by side: the button stays beside the name.
    auto linha = form.row();
    // The first three letters of the edit's name are swapped for "lbl", so "edtDono" gives
    // "lblDono"; Nome_Edit is expected to carry a three-letter prefix.
    QLabel *titulo = linha.label(QStringLiteral("lbl") + Nome_Edit.mid(3), Titulo);
    campo.Nome = linha.add<QLineEdit>(Nome_Edit);
    titulo->setBuddy(campo.Nome);
    campo.Nome->setReadOnly(true);
    vx::fixWidthToDigits(campo.Nome, 40);
    campo.Botao = linha.add(Nome_Botao, new QToolButton, QStringLiteral("Procurar ") + Titulo);
    campo.Botao->setText(QStringLiteral("..."));
    linha.stretch();
    return campo;
}

// The first callback sets up the search window and the second collects its result. ID and Campo
// change together and only after a valid choice, so a search that is given up keeps the previous
// owner.
bool Procurar_Proprietario_Lote(QWidget *Dono, int &ID, QLineEdit *Campo)
{
    // Stays 0 when nothing is chosen, which the test after the search relies on.
    int escolhido = 0;
    QString razao;
    vx::WindowRegistry::instance().open(
        QStringLiteral("TfrmProcura_Terceiro_Grid"), Dono,
        [](QWidget &w) {
            w.setProperty("ID_Tipo_Terceiro_Padrao", 2);
            w.setProperty("Obrigatorio_Filtro_Por_CNPJ", false);
        },
        [&](QWidget &w) {
            escolhido = int(w.property("ID_Terceiro_Selecionado").toLongLong());
            razao = w.property("Razao_Social_Terceiro_Selecionado").toString().trimmed();
        });
    if (escolhido <= 0)
        return false;
    ID = escolhido;
    Campo->setText(razao);
    return true;
}

QString Responsavel_Impressao()
{
    return QStringLiteral("Responsável Impressão: ") + Retornar_Descricao_Entidade(frmMain->Entidade_Atual).trimmed();
}

// Looks up each identifier in turn and keeps the order given: ids 12 and 0 become "12, 0". The
// caller must pass at least one identifier, since an empty list gives empty text, which can't
// stand inside an In ().
QString Operacoes_dos_CFOP(std::initializer_list<const char *> Identificadores, const QString &Tipo, int ID_Empresa)
{
    QStringList operacoes;
    for (const char *cfop : Identificadores)
        operacoes << vx::sqlNumber(Retornar_ID_Entrada_Saida_CFOP(QString::fromLatin1(cfop), Tipo, ID_Empresa));
    return operacoes.join(QStringLiteral(", "));
}

void Cabecalho_Relatorio_Producao(vx::report::Report &Relatorio, double Largura, std::initializer_list<TLinha_Cabecalho> Linhas,
                                  double Tamanho_Titulo)
{
    constexpr Qt::Alignment centro = Qt::AlignHCenter | Qt::AlignVCenter;
    vx::report::Band &cabecalho = Relatorio.pageHeader();
    cabecalho.addText(QStringLiteral("qrlTitulo"), {0, 1, Largura, 7}, Relatorio.title())
        .setFontSize(Tamanho_Titulo)
        .setBold(true)
        .setAlignment(centro);
    // The title occupies 1 to 8, so the lines start just below it. Two lines sit at 9 and 15 and
    // the band ends at 21.
    double topo = 9;
    for (const TLinha_Cabecalho &linha : Linhas) {
        cabecalho.addText(linha.Nome, {0, topo, Largura, 5})
            .setBold(linha.Negrito)
            .setAlignment(centro)
            .setExpression([texto = linha.Texto](const vx::report::ReportContext &) { return QVariant(texto()); });
        topo += 6;
    }
    cabecalho.setHeight(topo);
}
