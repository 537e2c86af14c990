-- Carriers with their charging types, truck types and trucks, and the registers of transport:
-- transport and operation types, freight responsibilities, delivery times, unloading and
-- distribution types.
INSERT INTO PG_Tipo_Cobranca_Transporte (ID_Tipo_Cobranca_Transporte, Descr_Tipo_Cobranca_Transporte)
VALUES (1, 'Por Peso (Tonelada)'), (2, 'Por Viagem'), (3, 'Percentual sobre o Valor da Nota');

INSERT INTO PG_Transportadora (ID_Transportadora, ID_Empresa, Tipo_de_Pessoa, Nome_Razao_Transportadora, CNPJ_CPF_Transportadora,
                               Inscr_Est_Transportadora, Endereco_Transportadora, Numero_Transportadora, Complemento_Transportadora,
                               Bairro_Transportadora, ID_Municipio, Codigo_Estado, ID_Pais, CEP_Transportadora,
                               Transportadora_Disponivel, ID_Tipo_Cobranca_Transporte)
VALUES (1, 1, 'J', 'Rápido Sul Transportes Ltda', '04599754000160', '635120775118', 'Rodovia Anchieta', 1450, 'Km 18',
        'Rudge Ramos', 3548708, 35, 55, '09696000', 'S', 1),
       (2, 1, 'J', 'Expresso Paulista de Cargas S.A.', '60123456000170', '114817230110', 'Avenida Marginal do Tietê', 820, NULL,
        'Vila Guilherme', 3550308, 35, 55, '02065000', 'S', 2),
       (3, 1, 'J', 'Transportes Curitiba Ltda', '33445566000186', '9012345678', 'Rua João Bettega', 3100, 'Galpão 2',
        'Cidade Industrial', 4106902, 41, 55, '81070000', 'S', 3);

INSERT INTO PG_Tipo_Caminhao (ID_Tipo_Caminhao, Descricao_Tipo_Caminhao, Qtde_de_Processos_de_Pesagem, Capacidade_Total_de_Carga)
VALUES (1, 'Toco', 2, 6.000), (2, 'Truck', 2, 14.000), (3, 'Carreta', 2, 27.000), (4, 'Bitrem', 3, 37.000);

INSERT INTO PG_Caminhao (ID_Caminhao, ID_Empresa, Placa, Descricao_Geral, ID_Tipo_Caminhao, ID_Transportadora, Nome_Motorista,
                         Documento_Motorista, ID_Pais_Placa, Codigo_Estado_Placa)
VALUES (1, 1, 'CKX4215', 'Scania R440 branco', 3, 1, 'José Aparecido Souza', '12.345.678-9', 55, 35),
       (2, 1, 'FTR4512', 'Volkswagen Constellation azul', 2, 2, 'Antônio Carlos Lima', '23.456.789-0', 55, 35),
       (3, 1, 'AKM7781', 'Volvo FH bitrem', 4, 3, 'Marcos Vinícius Prado', '8.765.432-1', 55, 41);

INSERT INTO PG_Tipo_Transporte (ID_Tipo_Transporte, Descricao_Tipo_Transporte)
VALUES (1, 'Rodoviário'), (2, 'Rodoviário Dedicado'), (3, 'Retirada pelo Cliente');

INSERT INTO PG_Tipo_Operacao_Transporte (ID_Tipo_Operacao_Transporte, Descr_Tipo_Operacao_Transporte)
VALUES (1, 'Entrega ao Cliente'), (2, 'Coleta no Fornecedor'), (3, 'Transferência entre Filiais');

INSERT INTO PG_Responsavel_Frete (ID_Responsavel_Frete, Descricao_Responsavel_Frete)
VALUES (1, 'Emitente'), (2, 'Destinatário');

INSERT INTO PG_Horario_Entrega (ID_Horario_Entrega, ID_Empresa, Descricao_Horario_Entrega)
VALUES (1, 1, 'Manhã (07:00 às 12:00)'), (2, 1, 'Tarde (13:00 às 17:00)'), (3, 1, 'Horário Comercial'),
       (4, 2, 'Horário Comercial');

INSERT INTO PG_Tipo_Descarga (ID_Tipo_Descarga, ID_Empresa, Descricao_Tipo_Descarga)
VALUES (1, 1, 'Ponte Rolante'), (2, 1, 'Empilhadeira'), (3, 1, 'Manual'), (4, 2, 'Empilhadeira');

INSERT INTO PG_Tipo_Distribuicao (ID_Tipo_Distribuicao, Descricao_Tipo_Distribuicao)
VALUES (1, 'Entrega Direta'), (2, 'Entrega Fracionada'), (3, 'Carga Consolidada');
