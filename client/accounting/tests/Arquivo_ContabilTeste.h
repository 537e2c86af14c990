#pragma once
// What the tests of the legal accounting files (FCONT, MANAD) share: a small group with its
// chart, parameters and entries, the start of a chart row, the target in a folder of its own,
// the run to its success message, and a stopped run over an earlier file.

#include "client/shell/tests/RegistroTeste.h"

#include "tests/support/SpedChecker.h"

#include <QAbstractButton>
#include <QByteArray>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <utility>

namespace vx::test {

// Companies 1 and 2 of group 1, 3 of group 2; a totalling account 1 and a posting account 11
// (debit side) opening 2026 with 100,00 and moving 50,00 and 30,00 by November.
inline const QString kArquivoContabilFixture = QStringLiteral(R"(
INSERT INTO PG_Pais (ID_Pais, Nome_Pais) VALUES (55, 'BRASIL');
INSERT INTO PG_Estado (ID_Pais, Codigo_Estado, Sigla_Estado) VALUES (55, 35, 'SP');
INSERT INTO PG_Terceiro (ID_Terceiro, Razao_Social) VALUES (10, 'Vandrelux Aços Planos Ltda');
INSERT INTO PG_Empresa_Grupo (ID_Empresa_Grupo, Descricao_Empresa_Grupo) VALUES (1, 'GRUPO VANDRELUX'), (2, 'OUTRO GRUPO');
INSERT INTO PG_Empresa (ID_Empresa, Razao_Social_Empresa, CNPJ_Empresa, Empresa_Disponivel, ID_Empresa_Grupo, ID_Terceiro_Empresa_Atual,
  Nome_do_Socio_Responsavel, CPF_do_Socio_Responsavel) VALUES
  (1, 'Matriz', '12345678000195', 'S', 1, 10, '  João Diretor ', '123.456.789-09'), (2, 'Filial', '12345678000276', 'S', 1, NULL, NULL, NULL),
  (3, 'Coligada', '98765432000198', 'S', 2, NULL, NULL, NULL);
INSERT INTO PG_Centro_Custo (ID_Centro_Custo, ID_Empresa, Codigo_Centro_Custo, Descricao_CC) VALUES (101, 1, ' 1.01 ', ' ADMINISTRAÇÃO ');
INSERT INTO CT_Parametro (ID_Empresa, Contabilista_Nome, Contabilista_CPF, Contabilista_CRC) VALUES
  (1, ' Marcia Contábil ', '987.654.321-00', 'SP-123456/O-7'), (2, NULL, NULL, NULL);
UPDATE CT_Parametro SET ID_Centro_Custo_Geral = 101, ID_CContabil_Lucros_do_Exercicio = '23', ID_CContabil_Prejuizos_do_Exercicio = '24';
INSERT INTO CT_Lote (ID_Lote, Descricao_Lote) VALUES (3, 'FINANCEIRO'), (7, 'ENCERRAMENTO');
INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil, Lancamento_ou_Totalizadora,
  ID_Plano_Conta_Grupo, ID_Conta_Totalizadora, ECD_COD_CTA_REF) VALUES
  (1, '1', 'ATIVO', 'D', 'T', 1, NULL, NULL), (1, '11', 'CAIXA', 'D', 'L', 1, '1', '1.01.01 ');
INSERT INTO CT_Lancamento (ID_Empresa, Ano, Mes, ID_Lote, Identificador_Lancto, Data_do_Lancamento, ID_Conta_Contabil, Valor_Debito, Valor_Credito,
  Historico_do_Lancamento) VALUES
  (1, 2025, 12, 3, 1, '2025-12-31 00:00:00', '11', 100, 0, 'Saldo'), (1, 2026, 3, 3, 2, '2026-03-10 00:00:00', '11', 50, 0, 'Entrada'),
  (1, 2026, 3, 3, 3, '2026-03-11 00:00:00', '11', 0, 30, 'Saida');
)");

inline const char *const kConta = "INSERT INTO CT_Plano_Conta (ID_Empresa, ID_Conta_Contabil, Descricao_Conta_Contabil, Tipo_de_Conta_Contabil,"
                                  " Lancamento_ou_Totalizadora, ID_Plano_Conta_Grupo, ID_Conta_Totalizadora, ECD_COD_CTA_REF) VALUES ";

// Runs its check once, when the watched widget is shown (the blinking label at a run's start).
class AoMostrar : public QObject {
public:
    explicit AoMostrar(std::function<void()> f) : f_(std::move(f)) {}
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Show && f_)
            std::exchange(f_, nullptr)();
        return false;
    }

private:
    std::function<void()> f_;
};

// A session of companies 1 and 2 granted the file's menu item, and the target in a folder of its own.
class ArquivoContabilTeste : public RegistroTeste {
protected:
    ArquivoContabilTeste(const QString &fixture, const QString &menu, const QString &nome) : RegistroTeste(fixture)
    {
        session.server.grant({menu});
        session.server.allowCompanies({1, 2});
        caminho = dir.filePath(nome);
    }

    // Clicks to the success message; the file's bytes.
    QByteArray gerarArquivo(QAbstractButton *botao)
    {
        messages.expect(Information, QStringLiteral("Arquivo ") + caminho + QStringLiteral(" gerado com sucesso"));
        click(botao);
        messages.verify();
        return lerArquivo(caminho);
    }

    QStringList linhas() const
    {
        QStringList l = QString::fromLatin1(lerArquivo(caminho)).split(QStringLiteral("\r\n"));
        l.removeLast();
        return l;
    }

    // An earlier file at the target; the click stops with the message, the earlier file stays
    // byte for byte and nothing is left beside it.
    void pararArquivo(QAbstractButton *botao, const QString &mensagem)
    {
        const QByteArray anterior("|0000|anterior|\r\n");
        {
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(anterior), anterior.size());
        }
        messages.expect(Information, mensagem);
        click(botao);
        messages.verify();
        EXPECT_EQ(lerArquivo(caminho), anterior);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({QFileInfo(caminho).fileName()})) << "nothing is left beside it";
    }

    // The stops of the chart walk every file shares, each run through the window's own stopped-run
    // check: an account only another company's chart holds, and a chain of totalling accounts
    // that comes back to itself.
    void pararPeloPlanoDeContas(const std::function<void(const QString &)> &parar)
    {
        {
            SCOPED_TRACE("account of company 2 only");
            session.server.exec(QString::fromLatin1(kConta) + QStringLiteral("(2, '12', 'BANCO', 'D', 'L', 1, '1', NULL)"));
            parar(QStringLiteral("A conta contábil 12 não está cadastrada no Plano de Contas da empresa 1; corrija o Plano de Contas."));
            session.server.exec(QStringLiteral("DELETE FROM CT_Plano_Conta WHERE ID_Empresa = 2"));
        }
        {
            SCOPED_TRACE("cycle");
            session.server.exec(QString::fromLatin1(kConta) + QStringLiteral("(1, '6', 'T1', 'D', 'T', 1, '7', NULL), (1, '7', 'T2', 'D', 'T', 1, '6', NULL)"));
            parar(QStringLiteral("A conta contábil 6 está numa cadeia de contas totalizadoras que volta à conta 6; corrija o Plano de Contas."));
            session.server.exec(QStringLiteral("DELETE FROM CT_Plano_Conta WHERE ID_Conta_Contabil IN ('6', '7')"));
        }
    }

    QTemporaryDir dir;
    QString caminho;
};

// The demo session with a folder for the file; gerar() clicks to the success message.
struct ArquivoDemo {
    explicit ArquivoDemo(const QString &nome)
    {
        session.loadDemo();
        caminho = dir.filePath(nome);
    }

    QByteArray gerar(QAbstractButton *botao)
    {
        messages.expect(Information, QStringLiteral("Arquivo ") + caminho + QStringLiteral(" gerado com sucesso"));
        click(botao);
        messages.verify();
        return lerArquivo(caminho);
    }

    ClientSession session;
    Messages messages;
    QTemporaryDir dir;
    QString caminho;
};

} // namespace vx::test
